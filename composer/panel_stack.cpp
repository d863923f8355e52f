#include "composer/panel_stack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lanye {

namespace {

constexpr int kNone = -1;  // no panel is being opened

}  // namespace

PanelStack::PanelStack(StackGeometry geometry) : columnHeight_(geometry.columnHeight) {
  slots_.push_back({geometry.spacerHeight, true, true, 0});
  entered_.push_back(kSpacer);
  for (const StackGeometry::Panel& panel : geometry.panels) {
    const bool inColumn = panel.columnTop.has_value();
    if (inColumn) entered_.push_back(static_cast<int>(slots_.size()));
    slots_.push_back({panel.height, inColumn, false, panel.columnTop.value_or(0)});
  }
  Relayout(kNone);
}

std::size_t PanelStack::PanelIndex(int module) const {
  if (module < 1 || module >= static_cast<int>(slots_.size())) {
    throw std::out_of_range("no option panel " + std::to_string(module));
  }
  return static_cast<std::size_t>(module);
}

bool PanelStack::InColumn(int module) const { return slots_[PanelIndex(module)].inColumn; }

bool PanelStack::Open(int module, int storeTop) {
  Slot& slot = slots_[PanelIndex(module)];
  if (slot.shown) return false;
  if (!slot.inColumn) {
    slot.top = storeTop + layout_.scrollOffset;
    slot.inColumn = true;
    entered_.push_back(module);
  }
  slot.shown = true;
  Relayout(module);
  return true;
}

bool PanelStack::Hide(int module) {
  Slot& slot = slots_[PanelIndex(module)];
  if (!slot.shown) return false;
  slot.shown = false;
  Relayout(kNone);
  return true;
}

void PanelStack::SetScrollOffset(int offset) {
  layout_.scrollOffset = std::clamp(offset, 0, MaxScrollOffset());
}

void PanelStack::Relayout(int opened) {
  const auto at = [this](int item) -> Slot& { return slots_[static_cast<std::size_t>(item)]; };
  std::vector<int> order;
  for (int item : entered_) {
    if (at(item).shown) order.push_back(item);
  }
  // entered_ is in entry order, so a stable sort keeps it among equal tops.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (at(a).top != at(b).top) return at(a).top < at(b).top;
    // On equal tops the panel being opened goes first. If panel 1 now stands at 10 and hidden
    // panel 2 also kept 10, opening 2 puts it at 10 and moves 1 below it.
    return a == opened && b != opened;
  });

  layout_.items.clear();
  int y = 0;
  for (int item : order) {
    at(item).top = y;
    layout_.items.push_back({item, y, at(item).height});
    y += at(item).height;
  }
  layout_.projectTop = y;
  layout_.projectHeight = std::max(0, columnHeight_ - y);
  layout_.contentHeight = y + layout_.projectHeight;
  // Clamped last because the limit comes from contentHeight: in a column of 600, content shrinking
  // from 900 to 700 cuts an offset of 300 to 100.
  SetScrollOffset(layout_.scrollOffset);
}

}  // namespace lanye
