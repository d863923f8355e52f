#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <vector>

#include "composer/panel_stack.h"

namespace lanye {
namespace {

using Items = std::vector<int>;

// The window's form, as data: heights of the spacer (index 0) and of the
// option panels 1 to 11, and each panel's top in the store at start. The
// custom HTML panel (10) lies in the column, at 0, from the start.
constexpr int kHeight[] = {10, 237, 204, 177, 144, 177, 144, 143, 146, 175, 249, 151};
constexpr int kStoreTop[] = {0, 0, 237, 0, 177, 0, 177, 2, 145, 2, 0, 177};
constexpr int kCustom = 10;
constexpr int kColumn = 694;

StackGeometry FormGeometry() {
  StackGeometry g{kHeight[kSpacer], kColumn, {}};
  for (int n = 1; n <= 11; ++n) {
    g.panels.push_back({kHeight[n], n == kCustom ? std::optional<int>(0) : std::nullopt});
  }
  return g;
}

// The column as the window builds it from its form. A step opens module n
// (at its store top at start, unless `storeTops` gives another) when n > 0
// and hides module -n when n < 0.
struct FormStack : PanelStack {
  FormStack() : PanelStack(FormGeometry()) {}
  using PanelStack::Open;
  bool Open(int module) { return PanelStack::Open(module, kStoreTop[module]); }
  void Apply(std::initializer_list<int> steps, const std::map<int, int>& storeTops = {}) {
    for (int step : steps) {
      if (step < 0) {
        Hide(-step);
      } else if (const auto top = storeTops.find(step); top != storeTops.end()) {
        Open(step, top->second);
      } else {
        Open(step);
      }
    }
  }
};

Items Order(const StackLayout& layout) {
  Items order;
  for (const StackItem& item : layout.items) order.push_back(item.item);
  return order;
}

bool Shown(const StackLayout& layout, int module) {
  const Items order = Order(layout);
  return std::find(order.begin(), order.end(), module) != order.end();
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
  EXPECT_EQ(layout.projectHeight, std::max(0, kColumn - y));
  EXPECT_EQ(layout.contentHeight, std::max(kColumn, y));
}

struct Sequence {
  const char* name;
  std::initializer_list<int> steps;
  Items order;  // 0 is the spacer
  int projectHeight;
  std::map<int, int> storeTops = {};  // first openings elsewhere than at the start's store top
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
    // The window's store moves after-sale notes to 2 once matching sale has
    // left it, and the divider to 2 once coupons have.
    {"after-sale notes opened at 2", {7, 8}, {0, 8, 7}, 395, {{8, 2}}},
    {"after-sale notes opened at 145", {9, 8}, {0, 9, 8}, 363},
    {"divider opened at 2", {9, 11}, {0, 11, 9}, 358, {{11, 2}}},
    {"divider opened at 177", {7, 11}, {0, 7, 11}, 390},
};

TEST(PanelStack, StackingSequences) {
  for (const Sequence& s : kSequences) {
    SCOPED_TRACE(s.name);
    FormStack stack;
    stack.Apply(s.steps, s.storeTops);
    EXPECT_EQ(Order(stack.Layout()), s.order);
    EXPECT_EQ(stack.Layout().projectHeight, s.projectHeight);
    ExpectClosedUp(stack.Layout());
    EXPECT_EQ(stack.ScrollOffset(), 0);
  }
}

TEST(PanelStack, FreshWindowAndRelatedSalesInPixels) {
  FormStack stack;
  EXPECT_EQ(stack.Layout(), (StackLayout{{{kSpacer, 0, 10}}, 10, 684, 694, 0}));
  EXPECT_EQ(stack.MaxScrollOffset(), 0);

  EXPECT_TRUE(stack.Open(1));
  EXPECT_EQ(stack.Layout(), (StackLayout{{{1, 0, 237}, {kSpacer, 237, 10}}, 247, 447, 694, 0}));
}

TEST(PanelStack, FullColumnScrollsOverItsWholeStack) {
  FormStack stack;
  stack.Apply({1, 2, 3, 4});
  EXPECT_EQ(stack.Layout().projectTop, 772);
  EXPECT_EQ(stack.Layout().projectHeight, 0);
  EXPECT_EQ(stack.Layout().contentHeight, 772);
  EXPECT_EQ(stack.MaxScrollOffset(), 78);
}

TEST(PanelStack, OpeningAShownPanelChangesNothing) {
  FormStack stack;
  stack.Apply({1, 2, 3, 4, 5});
  stack.SetScrollOffset(stack.MaxScrollOffset());  // related sales out of sight
  ASSERT_GT(stack.ScrollOffset(), 0);
  const StackLayout before = stack.Layout();
  for (int n : {1, 2, 3, 4, 5}) {
    EXPECT_FALSE(stack.Open(n)) << n;
    EXPECT_FALSE(stack.Open(n, 0)) << n;  // whatever the store says
    EXPECT_EQ(stack.Layout(), before) << n;
  }
  // Nor does it count as a second entry into the column.
  stack.Hide(5);
  FormStack once;
  once.Apply({1, 2, 3, 4, 5});
  once.SetScrollOffset(once.MaxScrollOffset());
  once.Hide(5);
  EXPECT_EQ(stack.Layout(), once.Layout());
}

TEST(PanelStack, HiddenPanelsKeepTheirTopsForReopening) {
  FormStack stack;
  stack.Apply({1, 2, 3});  // product information 0, related sales 177, bar 414
  ASSERT_EQ(stack.Layout().items[1], (StackItem{1, 177, 237}));

  EXPECT_TRUE(stack.Hide(1));
  EXPECT_TRUE(stack.InColumn(1));
  EXPECT_FALSE(Shown(stack.Layout(), 1));
  EXPECT_EQ(stack.Layout().items[1], (StackItem{2, 177, 204}));  // closed up into its place

  // Later layouts leave a hidden panel's top alone: both come back at 177,
  // the one being opened first.
  stack.Hide(2);
  stack.Open(1);
  EXPECT_EQ(Order(stack.Layout()), (Items{3, 1, 0}));
  stack.Open(2);
  EXPECT_EQ(Order(stack.Layout()), (Items{3, 2, 1, 0}));
  ExpectClosedUp(stack.Layout());
}

TEST(PanelStack, HideThenReopenRestoresEveryPanelEvenAfterScrolling) {
  FormStack stack;
  stack.Apply({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  for (int n = 1; n <= 11; ++n) {
    SCOPED_TRACE(n);
    stack.SetScrollOffset(stack.MaxScrollOffset());
    const std::vector<StackItem> before = stack.Layout().items;
    ASSERT_TRUE(stack.Hide(n));        // shrinks the content and clamps the offset
    ASSERT_TRUE(stack.Open(n, 5000));  // a store top plays no part now
    EXPECT_EQ(stack.Layout().items, before);
  }
}

TEST(PanelStack, ScrollOffsetStaysWithinTheContent) {
  FormStack stack;
  stack.SetScrollOffset(50);
  EXPECT_EQ(stack.ScrollOffset(), 0);  // nothing to scroll yet

  stack.Apply({1, 2, 3, 4, 5});  // 949 pixels of content
  stack.SetScrollOffset(1000);
  EXPECT_EQ(stack.ScrollOffset(), 255);
  stack.SetScrollOffset(-5);
  EXPECT_EQ(stack.ScrollOffset(), 0);

  stack.SetScrollOffset(255);
  stack.Hide(4);
  EXPECT_EQ(stack.Layout().contentHeight, 805);
  EXPECT_EQ(stack.ScrollOffset(), 111);
  stack.Hide(5);
  EXPECT_EQ(stack.ScrollOffset(), 0);
  EXPECT_EQ(stack.Layout().projectHeight, 66);
}

// A store position is a top in the visible area: scrolled down by 78, the
// details panel's 177 lies below the size chart's 177 - 78.
TEST(PanelStack, FirstOpeningPlacesTheStorePositionInTheVisibleArea) {
  for (int offset : {0, 78}) {
    SCOPED_TRACE(offset);
    FormStack stack;
    stack.Apply({1, 2, 3, 4});  // product info 0, size chart 177, ...
    stack.SetScrollOffset(offset);
    ASSERT_EQ(stack.ScrollOffset(), offset);
    stack.Open(6);
    EXPECT_EQ(Order(stack.Layout()), offset == 0 ? (Items{3, 6, 4, 1, 2, 0}) : (Items{3, 4, 6, 1, 2, 0}));
    ExpectClosedUp(stack.Layout());
    EXPECT_EQ(stack.ScrollOffset(), offset);  // opening does not scroll
  }
}

TEST(PanelStack, WhereThePanelsAre) {
  FormStack stack;
  EXPECT_TRUE(stack.InColumn(kCustom));
  for (int n = 1; n <= 11; ++n) {
    if (n != kCustom) {
      EXPECT_FALSE(stack.InColumn(n)) << n;
    }
  }
  stack.Apply({4, 1, 10, -4, 2, 4, -1});
  EXPECT_TRUE(stack.InColumn(1));
  EXPECT_FALSE(Shown(stack.Layout(), 1));
  EXPECT_TRUE(Shown(stack.Layout(), 4));
  EXPECT_FALSE(stack.InColumn(3));
}

// The stack lays out whatever the form says; none of the numbers above is
// its own.
TEST(PanelStack, AnotherFormsNumbers) {
  PanelStack stack(StackGeometry{4, 100, {{30, std::nullopt}, {40, 25}, {50, std::nullopt}}});
  EXPECT_EQ(stack.Layout(), (StackLayout{{{kSpacer, 0, 4}}, 4, 96, 100, 0}));
  EXPECT_FALSE(stack.InColumn(1));
  EXPECT_TRUE(stack.InColumn(2));
  EXPECT_FALSE(stack.InColumn(3));

  stack.Open(2, 0);  // starts in the column at 25, below the spacer
  EXPECT_EQ(stack.Layout().items, (std::vector<StackItem>{{kSpacer, 0, 4}, {2, 4, 40}}));
  stack.Open(3, 3);
  stack.Open(1, 4);  // ties with 3, and is the one being opened
  EXPECT_EQ(stack.Layout().items,
            (std::vector<StackItem>{{kSpacer, 0, 4}, {1, 4, 30}, {3, 34, 50}, {2, 84, 40}}));
  EXPECT_EQ(stack.Layout().projectHeight, 0);
  EXPECT_EQ(stack.MaxScrollOffset(), 24);
  EXPECT_THROW(stack.Open(4, 0), std::out_of_range);
}

TEST(PanelStack, NumbersOutsideTheModulesAreRejected) {
  FormStack stack;
  for (int n : {-1, 0, 12}) {
    EXPECT_THROW(stack.Open(n, 0), std::out_of_range) << n;
    EXPECT_THROW(stack.Hide(n), std::out_of_range) << n;
    EXPECT_THROW(stack.InColumn(n), std::out_of_range) << n;
  }
  EXPECT_EQ(stack.Layout(), FormStack().Layout());
}

}  // namespace
}  // namespace lanye
