/*
 * Compares the module catalogue with a table written out by hand, then checks which numbers the
 * lookups refuse and what a fresh ComposerState holds. The table names state fields by member
 * pointer, so a catalogue entry must refer to the right field, not merely to one with an equal
 * value. The start values matter to the generator, which works from them until a style is chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/catalogue.h"
#include "generator/composer_state.h"

namespace lanye {
namespace {

using S = ComposerState;

// One expected module. Numbers count from 1, and the two member pointers are either both set or,
// as for module 10, both null.
struct Row {
  int number;
  const char* panel;  // nullptr: no panel caption
  std::vector<std::string> styles;
  int S::*choice;             // nullptr: no style group
  std::string S::*codeField;  // nullptr: no code field
  bool preview;
};

// The module catalogue, written out item by item with its trailing blanks.
// (The tiles' captions are the window's; its layout test has them.)
const std::vector<Row> kExpected = {
    {1, "关联促销", {"默认样式", "图片样式", "图文混排", "不规则图"}, &S::rzrdgrp01, &S::edt01, true},
    {2, nullptr, {"标准样式", "版块分割", "个性居中", "简约直线"}, &S::rzrdgrp02, &S::edt02, true},
    {3, "产品信息", {"默认模式", "右图左文", "左图右文"}, &S::rzrdgrp03, &S::edt03, true},
    {4, "尺码表", {"默认样式"}, &S::rzrdgrp04, &S::edt04, true},
    {5, "图片列表", {"单行图文", "双列图文", "双列图片", "图文交错"}, &S::rzrdgrp05, &S::edt05, true},
    {6, "产品细节", {"默认样式"}, &S::rzrdgrp06, &S::edt06, true},
    {7, "搭配销售", {"搭配销售  "}, &S::rzrdgrp07, &S::edt07, true},
    {8, "售后说明", {"卖家说明  ", "自助问答"}, &S::rzrdgrp08, &S::edt08, true},
    {9, "优惠券", {"默认样式    ", "样式二"}, &S::rzrdgrp09, &S::edt09, true},
    {10, nullptr, {}, nullptr, nullptr, false},
    {11, "分割线", {"10px", "20px", "30px"}, &S::rzrdgrp11, &S::edt11, false},
};

TEST(Catalogue, EveryModuleHasItsCaptionsStylesAndFlags) {
  // The loop below visits the table's rows, so a module added to the catalogue needs a row as well
  // as a new count here.
  ASSERT_EQ(Catalogue().size(), 11u);
  for (const Row& r : kExpected) {
    SCOPED_TRACE(r.number);
    const ModuleEntry& m = Module(r.number);
    // Comparing addresses shows that Module returns the catalogue's own entry and not a copy;
    // module 11 is the element at index 10.
    EXPECT_EQ(&m, &Catalogue()[static_cast<std::size_t>(r.number - 1)]);
    EXPECT_EQ(m.panelCaption, r.panel ? r.panel : "");
    // Stops the test on a difference, because the loop below indexes both lists by the table's
    // length.
    ASSERT_EQ(m.styles.size(), r.styles.size());
    for (std::size_t i = 0; i < r.styles.size(); ++i) EXPECT_EQ(m.styles[i], r.styles[i]);
    EXPECT_EQ(m.styleChoice, r.choice);
    EXPECT_EQ(m.codeField, r.codeField);
    EXPECT_EQ(m.stylePreview, r.preview);
    // Every module with a style group has a generator.
    EXPECT_EQ(!m.code.texts.empty() || m.code.build != nullptr, r.choice != nullptr);
    // A template module has exactly one text for each style item.
    if (!m.code.texts.empty()) {
      EXPECT_EQ(m.code.texts.size(), m.styles.size());
    }
  }
  EXPECT_THROW(Module(0), std::out_of_range);
  EXPECT_THROW(Module(12), std::out_of_range);
  // Module 10 is in the catalogue, yet StyledModule refuses it because it has no style group.
  EXPECT_THROW(StyledModule(10), std::out_of_range);
}

TEST(Catalogue, ShopTypeItemsKeepTheirBlanks) {
  EXPECT_EQ(kShopTypeItems[0], "集市店     ");
  EXPECT_EQ(kShopTypeItems[1], "天猫店");
}

TEST(ComposerStateStart, FieldsHoldTheirStartValues) {
  const ComposerState s;
  EXPECT_EQ(s.rzrdgrpleixing, -1);
  EXPECT_EQ(s.lblleixing, "750");
  EXPECT_EQ(s.cbb1, "180");
  EXPECT_EQ(s.edt6, "300");
  EXPECT_TRUE(s.cbb1Enabled);
  EXPECT_TRUE(s.edt6Enabled);
  EXPECT_EQ(s.edt2, "#000");
  EXPECT_EQ(s.edtname02, "自定义标签");
  EXPECT_EQ(s.edtyouhuiquancolor, "#F30");
  EXPECT_EQ(s.edt10, "自定义名");
  EXPECT_EQ(s.mmo10, "");
  EXPECT_EQ(s.mmo1, "mmo1\r\n");
  EXPECT_TRUE(s.lstlei.empty());
  EXPECT_TRUE(s.lstdaima.empty());
  EXPECT_EQ(s.dlgColor1, 0u);
  // 10 is left out, as it has neither a style choice nor a code field.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(StyleChoice(s, n), -1);
    const char* start = n == 1 ? "edt01" : n == 2 ? "edt02" : "edtguanlian";
    EXPECT_EQ(CodeField(s, n), start);
  }
  EXPECT_THROW(StyleChoice(s, 10), std::out_of_range);
}

}  // namespace
}  // namespace lanye
