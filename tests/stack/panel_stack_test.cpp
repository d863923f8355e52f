#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "panel_stack.h"

namespace lanye {
namespace {

using Items = std::vector<int>;

// Heights of the spacer (index 0) and of the option panels 1 to 11.
constexpr int kHeight[] = {10, 237, 204, 177, 144, 177, 144, 143, 146, 175, 249, 151};

// A step opens module n when n > 0 and hides module -n when n < 0.
void Apply(PanelStack& stack, std::initializer_list<int> steps) {
  for (int step : steps) {
    if (step > 0) {
      stack.Open(step);
    } else {
      stack.Hide(-step);
    }
  }
}

Items Order(const StackLayout& layout) {
  Items order;
  for (const StackItem& item : layout.items) order.push_back(item.item);
  return order;
}

// The items stand one below the other from 0 at their own heights, and the
// project panel takes what is left of the 694 pixels.
void ExpectClosedUp(const StackLayout& layout) {
  int y = 0;
  for (const StackItem& item : layout.items) {
    EXPECT_EQ(item.top, y) << "item " << item.item;
    EXPECT_EQ(item.height, kHeight[item.item]) << "item " << item.item;
    y += kHeight[item.item];
  }
  EXPECT_EQ(layout.projectTop, y);
  EXPECT_EQ(layout.projectHeight, std::max(0, 694 - y));
  EXPECT_EQ(layout.contentHeight, std::max(694, y));
}

struct Sequence {
  const char* name;
  std::initializer_list<int> steps;
  Items order;  // 0 is the spacer
  int projectHeight;
};

const Sequence kSequences[] = {
    {"fresh window", {}, {0}, 684},
    {"related sales", {1}, {1, 0}, 447},
    {"separator bar stays below the spacer", {2}, {0, 2}, 480},
    {"related sales, then separator bar", {1, 2}, {1, 2, 0}, 243},
    {"separator bar, then related sales", {2, 1}, {1, 0, 2}, 243},
    {"matching sale below the spacer", {7}, {0, 7}, 541},
    {"custom HTML above related sales", {1, 10}, {10, 1, 0}, 198},
    {"custom HTML alone ties with the spacer", {10}, {10, 0}, 435},
    {"bar, size chart, details, divider", {2, 4, 6, 11}, {0, 2, 11, 6, 4}, 41},
    {"related sales, bar, product information", {1, 2, 3}, {3, 1, 2, 0}, 66},
    {"one more panel leaves no room", {1, 2, 3, 4}, {3, 4, 1, 2, 0}, 0},
    {"cancel of related sales moves the bar up", {1, 2, -1}, {2, 0}, 480},
    {"reopened related sales goes above the bar", {1, 2, -1, 1}, {1, 2, 0}, 243},
    {"cancel in the middle closes up", {1, 2, 3, -1}, {3, 2, 0}, 303},
    {"reopen in the middle", {1, 2, 3, -1, 1}, {3, 1, 2, 0}, 66},
    {"reopened panel keeps its old top 0", {1, 2, -1, 3, 1}, {1, 3, 2, 0}, 66},
    {"hiding the only panel", {2, -2}, {0}, 684},
    {"hiding twice", {1, -1, -1}, {0}, 684},
    {"hiding a panel still in the store", {-3}, {0}, 684},
    {"hiding the custom panel before it opens", {-10}, {0}, 684},
    {"after-sale notes at 2 once matching sale opened", {7, 8}, {0, 8, 7}, 395},
    {"after-sale notes at 145 before", {9, 8}, {0, 9, 8}, 363},
    {"divider at 2 once coupons opened", {9, 11}, {0, 11, 9}, 358},
    {"divider at 177 before", {7, 11}, {0, 7, 11}, 390},
};

TEST(PanelStack, StackingSequences) {
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.name);
    PanelStack stack;
    Apply(stack, s.steps);
    EXPECT_EQ(Order(stack.Layout()), s.order);
    EXPECT_EQ(stack.ProjectHeight(), s.projectHeight);
    ExpectClosedUp(stack.Layout());
    EXPECT_EQ(stack.ScrollOffset(), 0);
  }
}

TEST(PanelStack, FreshWindowAndRelatedSalesInPixels) {
  PanelStack stack;
  EXPECT_EQ(stack.Layout(), (StackLayout{{{kSpacer, 0, 10}}, 10, 684, 694, 0}));
  EXPECT_EQ(stack.MaxScrollOffset(), 0);
  for (int n = 1; n <= 11; ++n) EXPECT_FALSE(stack.Shown(n)) << n;

  EXPECT_TRUE(stack.Open(1));
  EXPECT_EQ(stack.Layout(),
            (StackLayout{{{1, 0, 237}, {kSpacer, 237, 10}}, 247, 447, 694, 0}));
}

TEST(PanelStack, FullColumnScrollsOverItsWholeStack) {
  PanelStack stack;
  Apply(stack, {1, 2, 3, 4});
  EXPECT_EQ(stack.ProjectTop(), 772);
  EXPECT_EQ(stack.ProjectHeight(), 0);
  EXPECT_EQ(stack.ContentHeight(), 772);
  EXPECT_EQ(stack.MaxScrollOffset(), 78);
}

TEST(PanelStack, OpeningAShownPanelChangesNothing) {
  PanelStack stack;
  Apply(stack, {1, 2, 3, 4, 5});
  stack.SetScrollOffset(stack.MaxScrollOffset());  // related sales out of sight
  ASSERT_GT(stack.ScrollOffset(), 0);
  const StackLayout before = stack.Layout();
  const std::vector<int> entered = stack.EntryOrder();
  for (int n : {1, 2, 3, 4, 5}) {
    EXPECT_FALSE(stack.Open(n)) << n;
    EXPECT_EQ(stack.Layout(), before) << n;
  }
  EXPECT_EQ(stack.EntryOrder(), entered);
}

TEST(PanelStack, HidingKeepsTheTopForReopening) {
  PanelStack stack;
  Apply(stack, {1, 2, 3});  // product information, related sales at 177, bar
  ASSERT_EQ(stack.TopInColumn(1), 177);

  EXPECT_TRUE(stack.Hide(1));
  EXPECT_TRUE(stack.InColumn(1));
  EXPECT_FALSE(stack.Shown(1));
  EXPECT_EQ(stack.TopInColumn(1), 177);
  EXPECT_EQ(stack.TopInColumn(2), 177);  // the bar closed up into its place

  stack.Hide(2);  // later layouts leave a hidden panel's top alone
  EXPECT_EQ(stack.TopInColumn(1), 177);
  EXPECT_EQ(stack.TopInColumn(2), 177);
}

TEST(PanelStack, HideThenReopenRestoresEveryPanelEvenAfterScrolling) {
  PanelStack stack;
  Apply(stack, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    stack.SetScrollOffset(stack.MaxScrollOffset());
    const std::vector<StackItem> before = stack.Layout().items;
    ASSERT_TRUE(stack.Hide(n));  // shrinks the content and clamps the offset
    ASSERT_TRUE(stack.Open(n));
    EXPECT_EQ(stack.Layout().items, before);
  }
}

TEST(PanelStack, ScrollOffsetStaysWithinTheContent) {
  PanelStack stack;
  stack.SetScrollOffset(50);
  EXPECT_EQ(stack.ScrollOffset(), 0);  // nothing to scroll yet

  Apply(stack, {1, 2, 3, 4, 5});  // 949 pixels of content
  stack.SetScrollOffset(1000);
  EXPECT_EQ(stack.ScrollOffset(), 255);
  stack.SetScrollOffset(-5);
  EXPECT_EQ(stack.ScrollOffset(), 0);

  stack.SetScrollOffset(255);
  stack.Hide(4);
  EXPECT_EQ(stack.ContentHeight(), 805);
  EXPECT_EQ(stack.ScrollOffset(), 111);
  stack.Hide(5);
  EXPECT_EQ(stack.ScrollOffset(), 0);
  EXPECT_EQ(stack.ProjectHeight(), 66);
}

// A store position is a top in the visible area: scrolled down by 78, the
// details panel's 177 lies below the size chart's 177 - 78.
TEST(PanelStack, FirstOpeningPlacesTheStorePositionInTheVisibleArea) {
  for (int offset : {0, 78}) {
    SCOPED_TRACE(offset);
    PanelStack stack;
    Apply(stack, {1, 2, 3, 4});  // product info 0, size chart 177, ...
    stack.SetScrollOffset(offset);
    ASSERT_EQ(stack.ScrollOffset(), offset);
    stack.Open(6);
    EXPECT_EQ(Order(stack.Layout()),
              offset == 0 ? (Items{3, 6, 4, 1, 2, 0}) : (Items{3, 4, 6, 1, 2, 0}));
    ExpectClosedUp(stack.Layout());
    EXPECT_EQ(stack.ScrollOffset(), offset);  // opening does not scroll
  }
}

TEST(PanelStack, StorePositionsAndTheirTwoConditions) {
  PanelStack stack;
  const int fresh[] = {0, 237, 0, 177, 0, 177, 2, 145, 2, 0, 177};
  for (int n = 1; n <= 11; ++n) EXPECT_EQ(stack.StorePosition(n), fresh[n - 1]) << n;

  stack.Open(7);
  EXPECT_EQ(stack.StorePosition(8), 2);
  EXPECT_EQ(stack.StorePosition(11), 177);
  stack.Hide(7);  // it never goes back to the store
  EXPECT_EQ(stack.StorePosition(8), 2);

  stack.Open(9);
  EXPECT_EQ(stack.StorePosition(11), 2);
}

TEST(PanelStack, WhereThePanelsAre) {
  PanelStack stack;
  EXPECT_TRUE(stack.InColumn(10));
  EXPECT_FALSE(stack.Shown(10));
  EXPECT_EQ(stack.TopInColumn(10), 0);
  for (int n = 1; n <= 11; ++n) {
    if (n == 10) continue;
    EXPECT_FALSE(stack.InColumn(n)) << n;
    EXPECT_EQ(stack.TopInColumn(n), std::nullopt) << n;
  }
  EXPECT_EQ(stack.EntryOrder(), (std::vector<int>{kSpacer, 10}));

  Apply(stack, {4, 1, 10, -4, 2, 4, -1});
  EXPECT_EQ(stack.EntryOrder(), (std::vector<int>{kSpacer, 10, 4, 1, 2}));
  EXPECT_TRUE(stack.InColumn(1));
  EXPECT_FALSE(stack.Shown(1));
  EXPECT_TRUE(stack.Shown(4));
  EXPECT_FALSE(stack.InColumn(3));
}

TEST(PanelStack, NumbersOutsideTheModulesAreRejected) {
  PanelStack stack;
  for (int n : {-1, 0, 12}) {
    EXPECT_THROW(stack.Open(n), std::out_of_range) << n;
    EXPECT_THROW(stack.Hide(n), std::out_of_range) << n;
    EXPECT_THROW(stack.StorePosition(n), std::out_of_range) << n;
  }
  EXPECT_EQ(StackItemHeight(kSpacer), 10);
  EXPECT_THROW(StackItemHeight(12), std::out_of_range);
  EXPECT_EQ(stack.Layout(), PanelStack().Layout());
}

}  // namespace
}  // namespace lanye
