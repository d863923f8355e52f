/*
 * Pins the module catalogue, the shop type items and a fresh ComposerState to values written out
 * by hand. The expected rows repeat the catalogue, and the first test fetches each module by its
 * number and compares it field by field, so a changed caption, style or trailing blank has to be
 * changed in both places. The last test reads the start values directly and through StyleChoice
 * and CodeField.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue.h"
#include "composer_state.h"

namespace lanye {
namespace {

struct Row {
  int number;
  const char* tile;
  const char* panel;  // nullptr: no panel caption
  std::vector<std::string> styles;
  const char* codeField;
  bool preview;
};

// The module catalogue, written out item by item with its trailing blanks.
const std::vector<Row> kExpected = {
    {1, "关联销售", "关联促销", {"默认样式", "图片样式", "图文混排", "不规则图"}, "edt01", true},
    {2, "分隔条", nullptr, {"标准样式", "版块分割", "个性居中", "简约直线"}, "edt02", true},
    {3, "产品信息", "产品信息", {"默认模式", "右图左文", "左图右文"}, "edt03", true},
    {4, "尺码表", "尺码表", {"默认样式"}, "edt04", true},
    {5, "图片列表", "图片列表", {"单行图文", "双列图文", "双列图片", "图文交错"}, "edt05", true},
    {6, "产品细节", "产品细节", {"默认样式"}, "edt06", true},
    {7, "搭配销售", "搭配销售", {"搭配销售  "}, "edt07", true},
    {8, "交流版块", "售后说明", {"卖家说明  ", "自助问答"}, "edt08", true},
    {9, "优惠券", "优惠券", {"默认样式    ", "样式二"}, "edt09", true},
    {10, "自定义", nullptr, {}, "", false},
    {11, "分割线", "分割线", {"10px", "20px", "30px"}, "edt11", false},
};

TEST(Catalogue, EveryModuleHasItsCaptionsStylesAndFlags) {
  ASSERT_EQ(Catalogue().size(), 11u);
  for (const Row& r : kExpected) {
    SCOPED_TRACE(r.number);
    const ModuleEntry& m = Module(r.number);
    EXPECT_EQ(m.number, r.number);
    EXPECT_EQ(m.tileCaption, r.tile);
    EXPECT_EQ(m.hasPanelCaption, r.panel != nullptr);
    if (r.panel) {
      EXPECT_EQ(m.panelCaption, r.panel);
    }
    // Stops the test when the lengths differ, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(m.styles.size(), r.styles.size());
    for (std::size_t i = 0; i < r.styles.size(); ++i) EXPECT_EQ(m.styles[i], r.styles[i]);
    EXPECT_EQ(m.codeFieldName, r.codeField);
    EXPECT_EQ(m.stylePreview, r.preview);
    // Module 10, the row without styles and with an empty code field name, is the one that has no
    // generator.
    EXPECT_EQ(m.HasGenerator(), r.number != 10);
    // A template module has exactly one text for each style item.
    if (!m.code.texts.empty()) {
      EXPECT_EQ(m.code.texts.size(), m.styles.size());
    }
  }
  // Module numbers run from 1 to 11, so 0 and 12 are the nearest values outside the range.
  EXPECT_THROW(Module(0), std::out_of_range);
  EXPECT_THROW(Module(12), std::out_of_range);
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
  // Number 10 is left out because StyleChoice throws for it, as checked after the loop.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(StyleChoice(s, n), -1);
    // Modules 1 and 2 start with their own field name as code; the other eight in the list start
    // with the same text, edtguanlian.
    const char* start = n == 1 ? "edt01" : n == 2 ? "edt02" : "edtguanlian";
    EXPECT_EQ(CodeField(s, n), start);
  }
  EXPECT_THROW(StyleChoice(s, 10), std::out_of_range);
}

}  // namespace
}  // namespace lanye
