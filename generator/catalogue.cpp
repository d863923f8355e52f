#include "catalogue.h"

#include <stdexcept>

#include "generators.h"

namespace lanye {
namespace {

// Trailing blanks are part of the item texts; item labels copy them.
constexpr std::string_view kStyles1[] = {"默认样式", "图片样式", "图文混排", "不规则图"};
constexpr std::string_view kStyles2[] = {"标准样式", "版块分割", "个性居中", "简约直线"};
constexpr std::string_view kStyles3[] = {"默认模式", "右图左文", "左图右文"};
constexpr std::string_view kStyles4[] = {"默认样式"};
constexpr std::string_view kStyles5[] = {"单行图文", "双列图文", "双列图片", "图文交错"};
constexpr std::string_view kStyles6[] = {"默认样式"};
constexpr std::string_view kStyles7[] = {"搭配销售  "};
constexpr std::string_view kStyles8[] = {"卖家说明  ", "自助问答"};
constexpr std::string_view kStyles9[] = {"默认样式    ", "样式二"};
constexpr std::string_view kStyles11[] = {"10px", "20px", "30px"};

using S = ComposerState;

const ModuleEntry kCatalogue[kModuleCount] = {
    {1, "关联销售", "关联促销", true, "rzrdgrp01", kStyles1, &S::rzrdgrp01, &S::edt01, "edt01",
     &GenerateRelatedSales, true},
    {2, "分隔条", "", false, "rzrdgrp02", kStyles2, &S::rzrdgrp02, &S::edt02, "edt02",
     &GenerateSeparatorBar, true},
    {3, "产品信息", "产品信息", true, "rzrdgrp03", kStyles3, &S::rzrdgrp03, &S::edt03, "edt03",
     &GenerateProductInformation, true},
    {4, "尺码表", "尺码表", true, "rzrdgrp04", kStyles4, &S::rzrdgrp04, &S::edt04, "edt04",
     &GenerateSizeChart, true},
    {5, "图片列表", "图片列表", true, "rzrdgrp05", kStyles5, &S::rzrdgrp05, &S::edt05, "edt05",
     &GeneratePictureList, true},
    {6, "产品细节", "产品细节", true, "rzrdgrp06", kStyles6, &S::rzrdgrp06, &S::edt06, "edt06",
     &GenerateProductDetails, true},
    {7, "搭配销售", "搭配销售", true, "rzrdgrp07", kStyles7, &S::rzrdgrp07, &S::edt07, "edt07",
     &GenerateMatchingSale, true},
    {8, "交流版块", "售后说明", true, "rzrdgrp08", kStyles8, &S::rzrdgrp08, &S::edt08, "edt08",
     &GenerateAfterSaleNotes, true},
    {9, "优惠券", "优惠券", true, "rzrdgrp09", kStyles9, &S::rzrdgrp09, &S::edt09, "edt09",
     &GenerateCoupons, true},
    {10, "自定义", "", false, "", {}, nullptr, nullptr, "", nullptr, false},
    {11, "分割线", "分割线", true, "rzrdgrp11", kStyles11, &S::rzrdgrp11, &S::edt11, "edt11",
     &GenerateDividerLine, false},
};

}  // namespace

std::span<const ModuleEntry> Catalogue() { return kCatalogue; }

const ModuleEntry& Module(int n) {
  if (n < 1 || n > kModuleCount) throw std::out_of_range("no module " + std::to_string(n));
  return kCatalogue[n - 1];
}

int& StyleChoice(ComposerState& s, int module) {
  const ModuleEntry& m = Module(module);
  if (!m.styleChoice) throw std::out_of_range("module has no style group");
  return s.*(m.styleChoice);
}

std::string& CodeField(ComposerState& s, int module) {
  const ModuleEntry& m = Module(module);
  if (!m.codeField) throw std::out_of_range("module has no code field");
  return s.*(m.codeField);
}

}  // namespace lanye
