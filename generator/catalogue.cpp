/*
 * Ties each module number to its caption, style items, state fields and code source in one
 * constant table, and gives access to it by number. Style items and template texts are matched by
 * position: style choice 0 means the first entry of both arrays, so the two must keep the same
 * order and length. The entries hold member pointers, not values, so one table serves whichever
 * ComposerState the accessors at the end are given. Those accessors go through StyledModule, which
 * throws before a null member pointer could be used.
 */
#include "generator/catalogue.h"

#include <stdexcept>

#include "generator/generators.h"
#include "generator/html_pieces.h"
#include "generator/sample_addresses.h"
#include "templates/templates.h"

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

// An empty name is what marks a text as fixed, so a stored entry needs a non-empty one.
constexpr StyleText Stored(std::string_view name) { return {name, {}}; }
// The span refers to the array without copying it, so the pieces must outlive the entry; the
// arrays passed here have static storage.
constexpr StyleText Fixed(std::span<const std::string_view> pieces) { return {{}, pieces}; }

// The picture list's own texts: one row of picture and caption, and two
// pictures side by side.
constexpr std::string_view kOneRow[] = {
    "<table  style=\"font-family:Microsoft YaHei; font-size:16px\" width=\"100%\" border=\"0\" "
    "cellpadding=\"0\" cellspacing=\"0\"><tr><td height=\"100\"><img src=\"",
    sample::kPictureC,
    "\" alt=\" 750-1.jpg\"/></td></tr><tr><td height=\"65\">【 钉扣设计 "
    "】隐藏的钉扣设计简单实用又不影响全衣美感，更能体现全衣的极简品质。！</td></tr></table>",
};
constexpr std::string_view kTwoPictures[] = {
    "<table width=\"100%\" border=\"0\"><tr><td align=\"left\"><img src=\"",
    sample::kPictureD,
    "\" alt=\" 385-1.jpg\"/></td><td align=\"right\"><img src=\"",
    sample::kPictureD,
    "\" alt=\" 385-1.jpg\"/></td></tr></table>",
};

// The divider line: an empty full-width table of the chosen height.
constexpr std::string_view kDivider10[] = {
    "<table width=\"100%\" height=\"10\" border=\"0\" cellpadding=\"0\" "
    "cellspacing=\"0\"><tr><td></td></tr></table>"};
constexpr std::string_view kDivider20[] = {
    "<table width=\"100%\" height=\"20\" border=\"0\" cellpadding=\"0\" "
    "cellspacing=\"0\"><tr><td></td></tr></table>"};
constexpr std::string_view kDivider30[] = {
    "<table width=\"100%\" height=\"30\" border=\"0\" cellpadding=\"0\" "
    "cellspacing=\"0\"><tr><td></td></tr></table>"};

// Template modules: one text per style item, in item order.
constexpr StyleText kTexts3[] = {Stored("lbl003"), Stored("lblcanshu2"), Stored("lblcanshu3")};
constexpr StyleText kTexts4[] = {Stored("lblmorenchima")};
// Mixes both sources: styles 0 and 3 are joined from pieces, styles 1 and 2 are looked up by name.
constexpr StyleText kTexts5[] = {Fixed(kOneRow), Stored("lbltuwen2"), Stored("lbltuwen3"),
                                 Fixed(kTwoPictures)};
constexpr StyleText kTexts6[] = {Stored("lblxijie01")};
constexpr StyleText kTexts7[] = {Stored("lbldapei")};
constexpr StyleText kTexts8[] = {Stored("lblbidu"), Stored("lblwenda")};
constexpr StyleText kTexts9[] = {Stored("lblmorenyouhuiquan"), Stored("lblyouhuiquan2")};
// The style choice is an index, not a height: choice 1 gives the 20px table.
constexpr StyleText kTexts11[] = {Fixed(kDivider10), Fixed(kDivider20), Fixed(kDivider30)};

using S = ComposerState;

// The last two flags: style preview, cancel clears the style choice.
// One row per module, in module-number order.
// clang-format off
const ModuleEntry kCatalogue[kModuleCount] = {
    {/* 1 */ "关联促销", kStyles1, &S::rzrdgrp01, &S::edt01,
     {.build = &BuildRelatedSales, .prepare = &CheckRelatedSalesSizes}, true, true},
    {/* 2 */ "", kStyles2, &S::rzrdgrp02, &S::edt02,
     {.build = &BuildSeparatorBar}, true, true},
    {/* 3 */ "产品信息", kStyles3, &S::rzrdgrp03, &S::edt03,
     {.texts = kTexts3}, true, true},
    {/* 4 */ "尺码表", kStyles4, &S::rzrdgrp04, &S::edt04,
     {.texts = kTexts4}, true, true},
    {/* 5 */ "图片列表", kStyles5, &S::rzrdgrp05, &S::edt05,
     {.texts = kTexts5}, true, true},
    {/* 6 */ "产品细节", kStyles6, &S::rzrdgrp06, &S::edt06,
     {.texts = kTexts6}, true, true},
    {/* 7 */ "搭配销售", kStyles7, &S::rzrdgrp07, &S::edt07,
     {.texts = kTexts7}, true, true},
    {/* 8 */ "售后说明", kStyles8, &S::rzrdgrp08, &S::edt08,
     {.texts = kTexts8}, true, true},
    // The colour goes in after the copy, also into code already held.
    {/* 9 */ "优惠券", kStyles9, &S::rzrdgrp09, &S::edt09,
     {.texts = kTexts9, .finish = &RecolourCoupons}, true, true},
    // Cancel keeps the custom texts (10) and the divider's choice (11).
    {/* 10 */ "", {}, nullptr, nullptr, {}, false, false},
    {/* 11 */ "分割线", kStyles11, &S::rzrdgrp11, &S::edt11,
     {.texts = kTexts11}, false, false},
};
// clang-format on

}  // namespace

// For style 0 of module 5 the name is empty, so the three pieces of kOneRow are joined; style 1
// has the name lbltuwen2, so the stored text is used and the pieces are ignored.
std::string StyleText::Code() const {
  return templateName.empty() ? Join(pieces) : std::string(TemplateText(templateName));
}

std::span<const ModuleEntry> Catalogue() { return kCatalogue; }

const ModuleEntry& Module(int n) {
  // Module numbers start at 1 and the array at 0, so n = 11 reads kCatalogue[10]; without the
  // check, n = 0 would read index -1.
  if (n < 1 || n > kModuleCount) throw std::out_of_range("no module " + std::to_string(n));
  return kCatalogue[n - 1];
}

const ModuleEntry& StyledModule(int n) {
  const ModuleEntry& m = Module(n);
  // Module 10 passes the range check but has null member pointers. Testing styleChoice alone
  // covers codeField too, because each table row sets both or neither.
  if (!m.styleChoice) throw std::out_of_range("module has no style group");
  return m;
}

// The result refers into s, so assigning to it changes the state itself, and it must not be used
// after s is gone. The const overload returns a copy.
int& StyleChoice(ComposerState& s, int module) { return s.*(StyledModule(module).styleChoice); }
int StyleChoice(const ComposerState& s, int module) { return s.*(StyledModule(module).styleChoice); }
std::string& CodeField(ComposerState& s, int module) { return s.*(StyledModule(module).codeField); }
const std::string& CodeField(const ComposerState& s, int module) {
  return s.*(StyledModule(module).codeField);
}

}  // namespace lanye
