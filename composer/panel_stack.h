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
// give the content widget ContentHeight(), and keep the vertical scroll bar's
// value equal to ScrollOffset().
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

#include <array>
#include <optional>
#include <vector>

namespace lanye {

// The item number of the spacer img7; option panels are 1 to 11 (rzpnlcanN).
inline constexpr int kSpacer = 0;
inline constexpr int kPanelModules = 11;
inline constexpr int kSpacerHeight = 10;
// Height of scrlbx1's visible area.
inline constexpr int kColumnHeight = 694;

// Height of module `module`'s option panel in the right column; the spacer's
// for kSpacer. Throws std::out_of_range for any other number.
int StackItemHeight(int module);

struct StackItem {
  int item;    // kSpacer or a module number
  int top;     // content coordinates
  int height;

  bool operator==(const StackItem&) const = default;
};

struct StackLayout {
  std::vector<StackItem> items;  // the visible items, top to bottom
  int projectTop = 0;            // content coordinates, right below the last item
  int projectHeight = 0;         // 0 when the stack fills the column
  int contentHeight = 0;         // stack plus project panel, never below kColumnHeight
  int scrollOffset = 0;

  bool operator==(const StackLayout&) const = default;
};

class PanelStack {
 public:
  // Start state: only the spacer shown, at 0; the custom HTML panel (10)
  // hidden in the column at 0; every other panel in the store.
  PanelStack();

  // A tile click. Shows the panel, moving it out of the store on its first
  // opening, and lays the stack out again with it as the panel being opened.
  // False, with nothing changed, when the panel is already shown.
  bool Open(int module);
  // Cancel, or a successful add. Hides the panel, keeping its top, and closes
  // the stack up. False, with nothing changed, when it is not shown.
  bool Hide(int module);

  // The user scrolled the column. Clamped to 0 ... MaxScrollOffset(); a
  // layout that shrinks the content clamps the kept offset the same way.
  void SetScrollOffset(int offset);
  int ScrollOffset() const { return layout_.scrollOffset; }
  int MaxScrollOffset() const { return layout_.contentHeight - kColumnHeight; }

  const StackLayout& Layout() const { return layout_; }
  int ProjectTop() const { return layout_.projectTop; }
  int ProjectHeight() const { return layout_.projectHeight; }
  int ContentHeight() const { return layout_.contentHeight; }

  // Per panel (1 to 11; these throw std::out_of_range for other numbers).
  bool InColumn(int module) const;
  bool Shown(int module) const;
  // Content top of a panel in the column, shown or hidden (kept while
  // hidden); nullopt while it is in the store.
  std::optional<int> TopInColumn(int module) const;
  // The top in the visible area at which the panel would enter the column if
  // it were opened for the first time now: module 8's becomes 2 once module
  // 7's panel has been opened, module 11's once module 9's has.
  int StorePosition(int module) const;

  // kSpacer, then 10, then the other panels in the order of first opening.
  const std::vector<int>& EntryOrder() const { return entered_; }

 private:
  struct Slot {
    bool inColumn = false;
    bool shown = false;
    int top = 0;  // content coordinates, meaningful once in the column
  };

  // `opened` is the panel being opened, -1 for none.
  void Relayout(int opened);
  static void CheckModule(int module);

  std::array<Slot, kPanelModules + 1> slots_{};  // [kSpacer] is the spacer
  std::vector<int> entered_;
  StackLayout layout_;
};

}  // namespace lanye
