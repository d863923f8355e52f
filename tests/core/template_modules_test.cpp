// The generators that copy a fixed text by style alone: product information,
// size chart, picture list, product details, matching sale, after-sale notes
// and divider line, run through the style dispatch.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/catalogue.h"
#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/gbk_text.h"
#include "generator/previews.h"
#include "generator/project_list.h"
#include "generator/sample_addresses.h"
#include "templates/templates.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

const std::string kOneRowText =
    std::string(
        R"(<table  style="font-family:Microsoft YaHei; font-size:16px" width="100%" border="0" cellpadding="0" cellspacing="0"><tr><td height="100"><img src=")") +
    sample::kPictureC +
    R"(" alt=" 750-1.jpg"/></td></tr><tr><td height="65">【 钉扣设计 】隐藏的钉扣设计简单实用又不影响全衣美感，更能体现全衣的极简品质。！</td></tr></table>)";

const std::string kTwoPictureText =
    std::string(R"(<table width="100%" border="0"><tr><td align="left"><img src=")") + sample::kPictureD +
    R"(" alt=" 385-1.jpg"/></td><td align="right"><img src=")" + sample::kPictureD +
    R"(" alt=" 385-1.jpg"/></td></tr></table>)";

std::string Divider(const char* height) {
  return std::string(R"(<table width="100%" height=")") + height +
         R"(" border="0" cellpadding="0" cellspacing="0"><tr><td></td></tr></table>)";
}

struct StyleCase {
  int module;
  int style;
  std::string code;
};

std::vector<StyleCase> AllStyles() {
  auto t = [](const char* name) { return std::string(TemplateText(name)); };
  return {
      {3, 0, t("lbl003")},     {3, 1, t("lblcanshu2")}, {3, 2, t("lblcanshu3")}, {4, 0, t("lblmorenchima")},
      {5, 0, kOneRowText},     {5, 1, t("lbltuwen2")},  {5, 2, t("lbltuwen3")},  {5, 3, kTwoPictureText},
      {6, 0, t("lblxijie01")}, {7, 0, t("lbldapei")},   {8, 0, t("lblbidu")},    {8, 1, t("lblwenda")},
      {11, 0, Divider("10")},  {11, 1, Divider("20")},  {11, 2, Divider("30")},
  };
}

// Every input that some other module reads, moved away from its start value.
void ChangeEveryOtherInput(ComposerState& s) {
  SetShopType(s, 1);
  SetPictureWidth(s, "190");
  SetPictureHeight(s, "abc");
  s.edt2 = "#12AB34";
  s.edtname02 = "新标签";
  s.edtyouhuiquancolor = "#00FF00";
  s.edt10 = "另一个名";
  s.mmo10 = "<p>custom</p>";
}

class TemplateModules : public test::InTempFolder {
 protected:
  ComposerState s;
  test::RecordingWindow w;
};

TEST_F(TemplateModules, EachStyleYieldsItsTextWhateverTheInputs) {
  for (const StyleCase& c : AllStyles()) {
    SCOPED_TRACE(testing::Message() << "module " << c.module << " style " << c.style);
    s = ComposerState{};
    w.calls.clear();
    // Another style of the module first, where there is one: nothing of it may stay.
    const int others = static_cast<int>(Module(c.module).styles.size());
    if (others > 1) ChooseStyle(s, w, c.module, (c.style + 1) % others);
    ChooseStyle(s, w, c.module, c.style);
    EXPECT_EQ(CodeField(s, c.module), c.code);
    const std::string first = CodeField(s, c.module);

    // Again after every other input changed, the choice cleared in between.
    ChangeEveryOtherInput(s);
    StyleChoice(s, c.module) = -1;
    ChooseStyle(s, w, c.module, c.style);
    EXPECT_EQ(CodeField(s, c.module), first);

    if (Module(c.module).stylePreview) {
      EXPECT_EQ(s.mmo1, c.code);
      EXPECT_EQ(GbkToUtf8(ReadBytes("内容.html")), c.code);
    }
  }
}

TEST_F(TemplateModules, NoStyleChosenKeepsTheCodeAndPreviewsIt) {
  for (int n : {3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(n);
    s = ComposerState{};
    w.calls.clear();
    // Before any choice: the start text stays and is shown.
    RerunStyle(s, w, n);
    EXPECT_EQ(CodeField(s, n), "edtguanlian");
    EXPECT_EQ(s.mmo1, "edtguanlian");
    // After a choice cleared by the add: the generated text stays and is shown.
    ChooseStyle(s, w, n, 0);
    const std::string generated = CodeField(s, n);
    ASSERT_TRUE(AddModule(s, n));
    ASSERT_EQ(StyleChoice(s, n), -1);
    s.mmo1 = "something else";
    RerunStyle(s, w, n);
    EXPECT_EQ(CodeField(s, n), generated);
    EXPECT_EQ(s.mmo1, generated);
    EXPECT_EQ(GbkToUtf8(ReadBytes("内容.html")), generated);
    EXPECT_EQ(w.Count("Navigate"), 3);
  }
}

TEST_F(TemplateModules, DividerLineTouchesItsCodeFieldAlone) {
  ChooseStyle(s, w, 3, 1);  // another module's code is on show
  const std::string shown = s.mmo1;
  const std::string file = ReadBytes("内容.html");
  w.calls.clear();

  Generate(s, StyledModule(11));  // no style chosen: nothing at all
  EXPECT_EQ(s.edt11, "edtguanlian");
  ChooseStyle(s, w, 11, 0);
  ChooseStyle(s, w, 11, 2);
  EXPECT_EQ(s.edt11, Divider("30"));
  RerunStyle(s, w, 11);
  EXPECT_EQ(s.edt11, Divider("30"));
  EXPECT_TRUE(w.calls.empty());
  EXPECT_EQ(s.mmo1, shown);
  EXPECT_EQ(ReadBytes("内容.html"), file);
  // Extraction still hands over the code on show, not the divider.
  ExtractCode(s, w);
  ASSERT_EQ(w.Count("Clipboard"), 1);
  EXPECT_EQ(w.calls[0].text, shown);
}

// Each item is followed by CR LF in "内容.txt", so an item that ends with its
// own line break leaves an empty line behind it.
TEST_F(TemplateModules, ItemsKeepTheirOwnFinalLineBreakInContentTxt) {
  const auto add = [&](int module, int style) {
    ChooseStyle(s, w, module, style);
    ASSERT_TRUE(AddModule(s, module));
  };
  add(3, 1);   // ends "</table>\r\n"
  add(3, 0);   // ends "</table>"
  add(4, 0);   // ends with CR LF CR LF
  add(6, 0);   // begins and ends with CR LF
  add(11, 0);  // one line
  add(8, 1);   // ends "</div>\r\n"
  PreviewPage(s, w);

  const std::string txt = GbkToUtf8(ReadBytes("内容.txt"));
  EXPECT_EQ(txt, std::string(TemplateText("lblcanshu2")) + "\r\n" + std::string(TemplateText("lbl003")) +
                     "\r\n" + std::string(TemplateText("lblmorenchima")) + "\r\n" +
                     std::string(TemplateText("lblxijie01")) + "\r\n" + Divider("10") + "\r\n" +
                     std::string(TemplateText("lblwenda")) + "\r\n");
  // An empty line after the style 1 item; the style 0 item is followed by the
  // next item on the very next line.
  EXPECT_NE(txt.find("</table>\r\n\r\n<table style=\"border-collapse:collapse;\" width=\"790\""),
            std::string::npos);
  EXPECT_NE(txt.find("</table>\r\n<table style=\"font-size:14px;border-collapse:collapse;\""),
            std::string::npos);
  EXPECT_NE(txt.find("</table>\r\n\r\n\r\n\r\n<table width=\"100%\" border=\"0\""), std::string::npos);
  EXPECT_NE(txt.find("</table>\r\n\r\n" + Divider("10") + "\r\n<div"), std::string::npos);
  EXPECT_TRUE(txt.ends_with("</div>\r\n\r\n"));
  EXPECT_EQ(s.mmo1, txt);  // nothing there needed mending
}

}  // namespace
}  // namespace lanye
