/*
 * Exercises the project list, which is held as two parallel vectors: labels in lstlei and code in
 * lstdaima. AddModule appends to both from a module's current fields and then clears the style
 * choice, which is why the same choice cannot be added twice. Moving, deleting and clearing must
 * change both vectors alike, so that an index always means the same item in each. The items are
 * copies, and the module fields stay as they were.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/catalogue.h"
#include "generator/composer_state.h"
#include "generator/project_list.h"

namespace lanye {
namespace {

using Strings = std::vector<std::string>;

// Item labels by module and style: two blanks, the style item with its
// blanks, "-", the panel caption (module 2: the label text).
TEST(AddModule, LabelsFollowThePanelCaptionAndKeepTrailingBlanks) {
  struct Case {
    int module;
    int style;
    const char* label;
  };
  // The blanks inside a style item survive: module 7, style 0 gives "  搭配销售  -搭配销售", with two
  // blanks before the dash. Trimming the item would make this label fail.
  const Case cases[] = {
      {1, 0, "  默认样式-关联促销"}, {1, 3, "  不规则图-关联促销"},   {2, 0, "  标准样式-自定义标签"},
      {3, 2, "  左图右文-产品信息"}, {4, 0, "  默认样式-尺码表"},     {5, 1, "  双列图文-图片列表"},
      {6, 0, "  默认样式-产品细节"}, {7, 0, "  搭配销售  -搭配销售"}, {8, 0, "  卖家说明  -售后说明"},
      {8, 1, "  自助问答-售后说明"}, {9, 0, "  默认样式    -优惠券"}, {9, 1, "  样式二-优惠券"},
      {11, 0, "  10px-分割线"},      {11, 2, "  30px-分割线"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ComposerState s;
    StyleChoice(s, c.module) = c.style;
    // Names the module in the code, so that reading another module's field would show.
    CodeField(s, c.module) = "code of " + std::to_string(c.module);
    ASSERT_TRUE(AddModule(s, c.module));
    EXPECT_EQ(s.lstlei, Strings{c.label});
    EXPECT_EQ(s.lstdaima, Strings{"code of " + std::to_string(c.module)});
    // Only the choice is reset. The code field keeps its text, but it cannot be added again until
    // a style is chosen.
    EXPECT_EQ(StyleChoice(s, c.module), -1);
    EXPECT_EQ(CodeField(s, c.module), "code of " + std::to_string(c.module));
  }
}

TEST(AddModule, WithoutAChoiceAddsNothingForEveryStyledModule) {
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    ComposerState s;
    EXPECT_FALSE(AddModule(s, n)) << n;
    EXPECT_TRUE(s.lstlei.empty());
    EXPECT_TRUE(s.lstdaima.empty());
    EXPECT_EQ(StyleChoice(s, n), -1);
  }
}

TEST(AddModule, SecondPressFindsTheChoiceCleared) {
  ComposerState s;
  s.rzrdgrp04 = 0;
  EXPECT_TRUE(AddModule(s, 4));
  EXPECT_FALSE(AddModule(s, 4));
  EXPECT_EQ(s.lstdaima.size(), 1u);
}

TEST(AddModule, SeparatorBarLabelTakesTheLabelTextAtAddTime) {
  ComposerState s;
  s.rzrdgrp02 = 1;
  // Code and label are taken from different moments: the code was fixed when it was generated,
  // while the label reads edtname02 during the add.
  s.edt02 = "bar made with the old label";
  s.edtname02 = "新标签";
  ASSERT_TRUE(AddModule(s, 2));
  EXPECT_EQ(s.lstlei, Strings{"  版块分割-新标签"});
  EXPECT_EQ(s.lstdaima, Strings{"bar made with the old label"});
}

TEST(AddModule, CustomModuleIsAlwaysAddedAsTyped) {
  ComposerState s;
  ASSERT_TRUE(AddModule(s, 10));  // empty code, start name
  s.mmo10 = "<p>1</p>\r\n<p>2</p>";
  s.edt10 = "";
  ASSERT_TRUE(AddModule(s, 10));
  ASSERT_TRUE(AddModule(s, 10));  // the texts stay: an equal item again
  // An empty name still leaves the dash in the label, and equal items are kept side by side, not
  // merged.
  EXPECT_EQ(s.lstlei, (Strings{"  自定义-自定义名", "  自定义-", "  自定义-"}));
  EXPECT_EQ(s.lstdaima, (Strings{"", "<p>1</p>\r\n<p>2</p>", "<p>1</p>\r\n<p>2</p>"}));
  EXPECT_EQ(s.mmo10, "<p>1</p>\r\n<p>2</p>");
}

// Holds three items whose code is the lower-case form of the label, so one list of labels is
// enough to check both vectors.
class ThreeItems : public ::testing::Test {
 protected:
  void SetUp() override {
    s.lstlei = {"A", "B", "C"};
    s.lstdaima = {"a", "b", "c"};
  }
  void Expect(const Strings& labels) {
    EXPECT_EQ(s.lstlei, labels);
    Strings code;
    // Derives the code from the label: 'A' is 65, and 65 + 32 = 97 is 'a'. This holds only for
    // labels of one upper-case ASCII letter.
    for (const auto& l : labels) code.push_back(std::string(1, static_cast<char>(l[0] + 32)));
    EXPECT_EQ(s.lstdaima, code);
  }
  ComposerState s;
};

TEST_F(ThreeItems, MoveUpAndDown) {
  enum Direction { kUp, kDown };
  struct Case {
    Direction direction;
    int selected;
    bool moved;
    Strings after;
  };
  // An item moves by changing places with its neighbour. The first cannot go up and the last
  // cannot go down, and -1 (nothing selected) and 3 (past the end) must be refused with both lists
  // unchanged.
  const Case cases[] = {
      {kUp, -1, false, {"A", "B", "C"}},  {kUp, 0, false, {"A", "B", "C"}},
      {kUp, 1, true, {"B", "A", "C"}},    {kUp, 2, true, {"A", "C", "B"}},
      {kUp, 3, false, {"A", "B", "C"}},   {kDown, -1, false, {"A", "B", "C"}},
      {kDown, 0, true, {"B", "A", "C"}},  {kDown, 1, true, {"A", "C", "B"}},
      {kDown, 2, false, {"A", "B", "C"}}, {kDown, 3, false, {"A", "B", "C"}},
  };
  for (const Case& c : cases) {
    // The moves change the shared state, so every case has to start again from A, B, C.
    SetUp();
    SCOPED_TRACE(testing::Message() << (c.direction == kUp ? "up " : "down ") << c.selected);
    const bool moved = c.direction == kUp ? MoveItemUp(s, c.selected) : MoveItemDown(s, c.selected);
    EXPECT_EQ(moved, c.moved);
    Expect(c.after);
  }
}

TEST_F(ThreeItems, DeleteAndClear) {
  DeleteItem(s, -1);
  Expect({"A", "B", "C"});
  DeleteItem(s, 1);
  Expect({"A", "C"});
  // After B is gone, index 1 means C; the later items move up by one.
  DeleteItem(s, 1);
  Expect({"A"});
  ClearProject(s);
  Expect({});
}

TEST(ProjectList, EmptyAndSingleItemListsDoNothingUnusable) {
  ComposerState s;
  EXPECT_FALSE(MoveItemUp(s, -1));
  EXPECT_FALSE(MoveItemDown(s, -1));
  DeleteItem(s, -1);
  ClearProject(s);
  EXPECT_TRUE(s.lstlei.empty() && s.lstdaima.empty());
  s.lstlei = {"A"};
  s.lstdaima = {"a"};
  // A single item is both first and last, so neither direction has a neighbour to swap with.
  EXPECT_FALSE(MoveItemUp(s, 0));
  EXPECT_FALSE(MoveItemDown(s, 0));
  DeleteItem(s, 0);
  EXPECT_TRUE(s.lstlei.empty() && s.lstdaima.empty());
}

TEST(ProjectList, ClearLeavesEverythingElse) {
  ComposerState s;
  s.rzrdgrp03 = 1;
  s.edt03 = "code";
  s.mmo1 = "buffer";
  s.lstlei = {"A"};
  s.lstdaima = {"a"};
  ClearProject(s);
  EXPECT_EQ(s.rzrdgrp03, 1);
  EXPECT_EQ(s.edt03, "code");
  EXPECT_EQ(s.mmo1, "buffer");
}

TEST(ProjectList, ItemsAreCopiesThatLaterGenerationsDoNotTouch) {
  ComposerState s;
  s.rzrdgrp11 = 0;
  s.edt11 = "first";
  ASSERT_TRUE(AddModule(s, 11));
  // Generating again overwrites the field; the list must still hold the text as it was when added.
  s.edt11 = "second";
  EXPECT_EQ(s.lstdaima, Strings{"first"});
}

}  // namespace
}  // namespace lanye
