#include "panel_stack.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace lanye {

namespace {

constexpr std::array<int, kPanelModules + 1> kHeights = {
    kSpacerHeight, 237, 204, 177, 144, 177, 144, 143, 146, 175, 249, 151};

constexpr int kCustomModule = 10;
constexpr int kNone = -1;  // no panel is being opened

}  // namespace

int StackItemHeight(int module) {
  if (module < kSpacer || module > kPanelModules) {
    throw std::out_of_range("no stack item " + std::to_string(module));
  }
  return kHeights[module];
}

void PanelStack::CheckModule(int module) {
  if (module < 1 || module > kPanelModules) {
    throw std::out_of_range("no option panel " + std::to_string(module));
  }
}

PanelStack::PanelStack() {
  slots_[kSpacer] = {true, true, 0};
  slots_[kCustomModule] = {true, false, 0};
  entered_ = {kSpacer, kCustomModule};
  Relayout(kNone);
}

int PanelStack::StorePosition(int module) const {
  CheckModule(module);
  switch (module) {
    case 2: return 237;
    case 4: case 6: return 177;
    case 7: case 9: return 2;
    // In the store 8 lies below 7 and 11 below 9, and each moves up to 2 once
    // the panel above it has left.
    case 8: return slots_[7].inColumn ? 2 : 145;
    case 11: return slots_[9].inColumn ? 2 : 177;
    default: return 0;
  }
}

bool PanelStack::InColumn(int module) const {
  CheckModule(module);
  return slots_[module].inColumn;
}

bool PanelStack::Shown(int module) const {
  CheckModule(module);
  return slots_[module].shown;
}

std::optional<int> PanelStack::TopInColumn(int module) const {
  CheckModule(module);
  if (!slots_[module].inColumn) return std::nullopt;
  return slots_[module].top;
}

bool PanelStack::Open(int module) {
  CheckModule(module);
  Slot& slot = slots_[module];
  if (slot.shown) return false;
  if (!slot.inColumn) {
    slot.top = StorePosition(module) + layout_.scrollOffset;
    slot.inColumn = true;
    entered_.push_back(module);
  }
  slot.shown = true;
  Relayout(module);
  return true;
}

bool PanelStack::Hide(int module) {
  CheckModule(module);
  Slot& slot = slots_[module];
  if (!slot.shown) return false;
  slot.shown = false;
  Relayout(kNone);
  return true;
}

void PanelStack::SetScrollOffset(int offset) {
  layout_.scrollOffset = std::clamp(offset, 0, MaxScrollOffset());
}

void PanelStack::Relayout(int opened) {
  std::vector<int> order;
  for (int item : entered_) {
    if (slots_[item].shown) order.push_back(item);
  }
  // entered_ is in entry order, so a stable sort keeps it among equal tops.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (slots_[a].top != slots_[b].top) return slots_[a].top < slots_[b].top;
    return a == opened && b != opened;
  });

  layout_.items.clear();
  int y = 0;
  for (int item : order) {
    slots_[item].top = y;
    layout_.items.push_back({item, y, kHeights[item]});
    y += kHeights[item];
  }
  layout_.projectTop = y;
  layout_.projectHeight = std::max(0, kColumnHeight - y);
  layout_.contentHeight = y + layout_.projectHeight;
  SetScrollOffset(layout_.scrollOffset);
}

}  // namespace lanye
