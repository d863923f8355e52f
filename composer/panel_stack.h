#pragma once
// The stacking rule of the right column's option panels (the panel stack of
// scrlbx1): which panels have left the store, which are shown, where each
// one stands, and how much room the project panel rzpnl5 gets below them.
//
// Coordinates. Every top that this class returns or keeps is in the column's
// CONTENT coordinates: 0 is the top of scrlbx1's scrollable content, and an
// item's top does not change when the column scrolls. The scroll offset is
// the content coordinate shown at the top of the visible area, so
//
//     top in the visible area = content top - ScrollOffset()
//
// and is negative for an item scrolled out above the visible area. With a
// Qt scroll area: place each item at its content top in the content widget,
// give the content widget Layout().contentHeight, and keep the vertical
// scroll bar's value equal to ScrollOffset().
//
// The rule compares tops in the visible area. For shown items and for a
// reopened panel that is the same comparison as in content coordinates; a
// store position, though, is a top in the visible area (the panel is put at
// that top of the column as it stands), so a first opening ranks the panel
// at store position + scroll offset in content coordinates.
//
// A hidden panel keeps its content top: like every child of the scrolling
// content it moves with it, so hiding and reopening a panel puts it back
// exactly where it was, even when the column scrolled in between.

#include <cstddef>
#include <optional>
#include <vector>

namespace lanye {

// The item number of the spacer img7; option panels are numbered from 1.
inline constexpr int kSpacer = 0;

// What the window's form says about the column: the stack keeps no numbers
// of its own, so a height changed in the form is the height laid out.
struct StackGeometry {
  struct Panel {
    int height = 0;
    // Content top for a panel that lies in the column from the start;
    // nullopt for one that starts in the store.
    std::optional<int> columnTop;
  };

  int spacerHeight = 0;
  int columnHeight = 0;       // height of the column's visible area
  std::vector<Panel> panels;  // option panel 1 first
};

struct StackItem {
  int item;  // kSpacer or a module number
  int top;   // content coordinates
  int height;

  bool operator==(const StackItem&) const = default;
};

struct StackLayout {
  std::vector<StackItem> items;  // the visible items, top to bottom
  int projectTop = 0;            // content coordinates, right below the last item
  int projectHeight = 0;         // 0 when the stack fills the column
  int contentHeight = 0;         // stack plus project panel, never below the column's height
  int scrollOffset = 0;

  bool operator==(const StackLayout&) const = default;
};

class PanelStack {
 public:
  // A column without panels.
  PanelStack() : PanelStack(StackGeometry{}) {}
  // Start state: only the spacer shown, at 0; the panels that start in the
  // column hidden at their tops; every other panel in the store.
  explicit PanelStack(StackGeometry geometry);

  // A tile click. Shows the panel, moving it out of the store on its first
  // opening, where `storeTop` is its top in the store as it stands now (a
  // top in the visible area); later openings ignore it. Lays the stack out
  // again with it as the panel being opened. False, with nothing changed,
  // when the panel is already shown. Throws std::out_of_range for a number
  // that is not an option panel's.
  bool Open(int module, int storeTop);
  // Cancel, or a successful add. Hides the panel, keeping its top, and closes
  // the stack up. False, with nothing changed, when it is not shown.
  bool Hide(int module);

  // The user scrolled the column. Clamped to 0 ... MaxScrollOffset(); a
  // layout that shrinks the content clamps the kept offset the same way.
  void SetScrollOffset(int offset);
  int ScrollOffset() const { return layout_.scrollOffset; }
  int MaxScrollOffset() const { return layout_.contentHeight - columnHeight_; }

  const StackLayout& Layout() const { return layout_; }
  // False while the panel is still in the store.
  bool InColumn(int module) const;

 private:
  struct Slot {
    int height = 0;
    bool inColumn = false;
    bool shown = false;
    int top = 0;  // content coordinates, meaningful once in the column
  };

  // `opened` is the panel being opened, -1 for none.
  void Relayout(int opened);
  // The slot of option panel `module`; throws std::out_of_range for others.
  std::size_t PanelIndex(int module) const;

  int columnHeight_ = 0;
  std::vector<Slot> slots_;  // [kSpacer] is the spacer
  // kSpacer, the panels that start in the column, then the others in the
  // order of their first opening: the order among equal tops.
  std::vector<int> entered_;
  StackLayout layout_;
};

}  // namespace lanye
