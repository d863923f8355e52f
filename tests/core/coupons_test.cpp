/*
 * Checks module 9, the coupons, from its two embedded templates to the page on disk. Generate
 * takes the template of the chosen style, or the code already in edt09 when the choice is -1, and
 * puts edtyouhuiquancolor in place of each "#F30". It leaves the preview alone; ChooseStyle and
 * RerunStyle also copy the code to mmo1. The templates are first compared with copies built here,
 * since the later tests count places and bytes in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "generator/colour.h"
#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/gbk_text.h"
#include "generator/project_list.h"
#include "templates/templates.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

// Drops whole CR LF pairs only, so a lone CR or LF stays in and makes the comparison fail. The
// inner step passes the CR and the loop's own step the LF: "a\r\nb" gives "ab". At the last
// character compare takes just what is left, so it never reads past the end.
std::string WithoutLineBreaks(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "\r\n") == 0) {
      ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

const std::string kLink =
    "<a style=\"color:#FFF; text-decoration:none\" href=\"#优惠券链接\" target=\"_blank\">";
// Differs from kLink only by the second blank before href; the second and third coupons of the
// second template have it.
const std::string kLinkTwoBlanks =
    "<a style=\"color:#FFF; text-decoration:none\"  href=\"#优惠券链接\" target=\"_blank\">";

// The default template as the list of its elements, line breaks left out.
std::string DefaultTemplateElements() {
  // The blocks are not alike: the second has a blank before its colour, and the third has no right
  // margin. The counts in the empty colour test depend on that blank.
  const char* blocks[] = {
      "<div style=\"width:32%; float:left; margin-right:2%; height:90px; background-color:#F30; "
      "color:#FFF\">",
      "<div style=\"width:32%; float:left; margin-right:2%; height:90px; background-color: #F30; "
      "color:#FFF\">",
      "<div style=\"width:32%; float:left;height:90px; background-color:#F30; color:#FFF\">"};
  const char* amounts[] = {"10", "20", "50"};
  const char* conditions[] = {"满200元使用", "满2000元使用", "满200元使用"};
  std::string t = "<div style=\"overflow:hidden; height:90px;\">";
  for (int i = 0; i < 3; ++i) {
    t += kLink + blocks[i] +
         "<div style=\"font-size:18px; float:left; font-family:Microsoft YaHei; margin-top:15px; "
         "padding-left:10px;\">￥</div>"
         "<div style=\"font-family:Arial; font-size:72px; float:left; font-weight:700; "
         "line-height:90px;\">" +
         amounts[i] +
         "</div>"
         "<div style=\"font-size:20px; float:left; font-family:Microsoft YaHei; margin-top:10px; "
         "margin-left:10px; width:110px; line-height:35px;\">优惠券</div>"
         "<div style=\"font-size:14px; float:left; font-family:Microsoft YaHei;margin-left:10px;"
         "width:110px; background-color:#FFF; line-height:25px; text-align:center; color:#F30\">" +
         conditions[i] + "</div></div></a>";
  }
  return t + "</div>";
}

std::string SecondTemplateElements() {
  const char* amounts[] = {"10", "20", "50"};
  std::string t = "<table width=\"100%\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>";
  for (int i = 0; i < 3; ++i) {
    // The conversion to std::string is needed because two plain character pointers cannot be
    // added.
    t += std::string(i == 0 ? "<td width=\"33%\" height=\"90\">" : "<td width=\"33%\">") +
         (i == 0 ? "<div style=\"width:100%; height:85px;font-family:Arial; \">"
                 : "<div style=\"width:100%; height:85px;font-family:Arial;\">") +
         "<div style=\"height:85px; float:left; font-size:80px; font-weight:700; color:#F30; "
         "width:100px;\">" +
         amounts[i] +
         "</div>"
         "<div style=\"height:90px;float:left;width:100px;\">"
         "<div style=\"line-height:40px;font-size:22px; font-family:Microsoft YaHei; "
         "margin-top:10px;\">￥优惠券</div>" +
         (i == 0 ? kLink : kLinkTwoBlanks) +
         "<div style=\" line-height:25px; padding:0 10px; background-color:#F30; color:#FFF;"
         "font-size:14px; text-align:center; \">立即领取</div></a></div>"
         "<div style=\"width:200px; line-height:35px; border-top:#F30 2px dotted; float:left; "
         "text-align:center;font-family:Microsoft YaHei;\">8.12-8.30 / 无门槛使用</div>"
         "</div></td>";
  }
  return t + "</tr></table>";
}

// One coupon style: its value in rzrdgrp09, its template's name and how often "#F30" occurs there.
// With three coupons each, two places per coupon make 6 and three make 9.
struct Style {
  int index;
  const char* name;
  int places;
};
const Style kStyles[] = {{0, "lblmorenyouhuiquan", 6}, {1, "lblyouhuiquan2", 9}};

TEST(CouponTemplates, HoldTheirElementsWithCrLfLineBreaksOnly) {
  EXPECT_EQ(WithoutLineBreaks(TemplateText("lblmorenyouhuiquan")), DefaultTemplateElements());
  EXPECT_EQ(WithoutLineBreaks(TemplateText("lblyouhuiquan2")), SecondTemplateElements());
  for (const Style& st : kStyles) {
    SCOPED_TRACE(st.name);
    const std::string_view t = TemplateText(st.name);
    // front and back below may not be called on an empty text.
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t.front(), '\r');
    EXPECT_NE(t.back(), '\n');
    // Equal counts here and on the next line mean that every LF and every CR belongs to a pair.
    EXPECT_EQ(test::Count(t, "\n"), test::Count(t, "\r\n"));
    EXPECT_EQ(test::Count(t, "\r"), test::Count(t, "\r\n"));
    EXPECT_EQ(test::Count(t, "#F30"), st.places);
    EXPECT_EQ(Utf8ToGbk(t).find("&#"), std::string::npos);  // every character has a GBK form
    EXPECT_EQ(t.find("http"), std::string_view::npos);      // no remote address to keep in step
  }
  // The three default coupons are separated by empty lines.
  EXPECT_EQ(test::Count(TemplateText("lblmorenyouhuiquan"), "</a>\r\n\r\n" + kLink), 2);
}

TEST(Coupons, ColourTextReplacesEveryPatternAndNothingElse) {
  for (const Style& st : kStyles) {
    SCOPED_TRACE(st.name);
    const std::string_view t = TemplateText(st.name);
    ComposerState s;
    s.rzrdgrp09 = st.index;
    Generate(s, StyledModule(9));
    EXPECT_EQ(s.edt09, t);  // the start colour text is the pattern itself

    s.edtyouhuiquancolor = "#666666";
    Generate(s, StyledModule(9));
    EXPECT_EQ(test::Count(s.edt09, "#666666"), st.places);
    EXPECT_EQ(test::Count(s.edt09, "#F30"), 0);
    EXPECT_EQ(test::Count(s.edt09, "#FFF"), test::Count(t, "#FFF"));
    // "#666666" is three bytes longer than the pattern, so the text grows by 18 bytes for 6 places
    // and by 27 for 9.
    EXPECT_EQ(s.edt09.size(), t.size() + 3 * st.places);
    EXPECT_EQ(s.mmo1, "mmo1\r\n");  // previewing is the dispatch's part
  }
}

TEST(Coupons, EmptyColourDeletesEveryPattern) {
  ComposerState s;
  s.edtyouhuiquancolor = "";
  s.rzrdgrp09 = 0;
  Generate(s, StyledModule(9));
  // Two of the blocks have no blank before the colour; the remaining one is counted on the next
  // line.
  EXPECT_EQ(test::Count(s.edt09, "height:90px; background-color:; color:#FFF\">"), 2);
  EXPECT_EQ(test::Count(s.edt09, "background-color: ; color:#FFF\">"), 1);
  EXPECT_EQ(test::Count(s.edt09, "text-align:center; color:\">"), 3);
  // Each deleted pattern takes four bytes with it, 24 in all here and 36 for the second style.
  EXPECT_EQ(s.edt09.size(), TemplateText("lblmorenyouhuiquan").size() - 4 * 6);
  // A chosen style starts again from its template, so nothing of the first style's code is left in
  // the result.
  s.rzrdgrp09 = 1;
  Generate(s, StyledModule(9));
  EXPECT_EQ(test::Count(s.edt09, "border-top: 2px dotted;"), 3);
  EXPECT_EQ(test::Count(s.edt09, "font-weight:700; color:; width:100px;"), 3);
  EXPECT_EQ(test::Count(s.edt09, "background-color:; color:#FFF;font-size:14px;"), 3);
  EXPECT_EQ(s.edt09.size(), TemplateText("lblyouhuiquan2").size() - 4 * 9);
}

TEST(Coupons, AnyColourTextGoesInAsTypedAndIsNotSearchedAgain) {
  // The first two contain the pattern themselves, so a scan that read its own replacement again
  // would give a different text.
  const char* colours[] = {"#F30#F30", "#F30!", "#f30", "red", "<b>&amp;\"", " #F3"};
  for (const Style& st : kStyles) {
    for (const char* c : colours) {
      SCOPED_TRACE(testing::Message() << st.name << " '" << c << "'");
      ComposerState s;
      s.rzrdgrp09 = st.index;
      s.edtyouhuiquancolor = c;
      Generate(s, StyledModule(9));
      EXPECT_EQ(test::Count(s.edt09, c), st.places);
      const std::string_view t = TemplateText(st.name);
      // For "red" the subtraction wraps around, but unsigned arithmetic brings the sum back to the
      // template's size less one byte for each place.
      EXPECT_EQ(s.edt09.size(), t.size() + (std::string_view(c).size() - 4) * st.places);
    }
  }
  // Removing a match can join its neighbours into the pattern; that new
  // pattern stands, as the scan never goes back.
  ComposerState s;
  // No style is chosen, so this text itself is scanned. The match starts at the third character;
  // without it, "#F" and "30" meet as "#F30".
  s.edt09 = "#F#F3030";
  s.edtyouhuiquancolor = "";
  Generate(s, StyledModule(9));
  EXPECT_EQ(s.edt09, "#F30");
}

TEST(Coupons, NoStyleChosenRecoloursTheCodeAlreadyHeld) {
  ComposerState s;
  s.edtyouhuiquancolor = "#123456";
  Generate(s, StyledModule(9));
  // The start text of the code field does not contain the pattern and so stays as it is.
  EXPECT_EQ(s.edt09, "edtguanlian");

  // The code must be generated with the pattern as its colour, or there would be nothing left to
  // replace once the choice is cleared.
  s.edtyouhuiquancolor = "#F30";
  s.rzrdgrp09 = 1;
  Generate(s, StyledModule(9));
  s.rzrdgrp09 = -1;
  s.edtyouhuiquancolor = "#123456";
  Generate(s, StyledModule(9));
  EXPECT_EQ(test::Count(s.edt09, "#123456"), 9);
  EXPECT_EQ(test::Count(s.edt09, "#F30"), 0);
  // Code without the pattern comes out unchanged.
  const std::string recoloured = s.edt09;
  // The first recolouring used up every "#F30", so a second colour finds no place to go.
  s.edtyouhuiquancolor = "#000000";
  Generate(s, StyledModule(9));
  EXPECT_EQ(s.edt09, recoloured);
}

// Runs whole user actions: the folder receives the page that a preview writes, and the window
// records the calls made to it.
class CouponDispatch : public test::InTempFolder {
 protected:
  ComposerState s;
  test::RecordingWindow w;
};

TEST_F(CouponDispatch, ChoosingAStyleGeneratesAndPreviews) {
  s.edtyouhuiquancolor = "#666666";
  ChooseStyle(s, w, 9, 1);
  EXPECT_EQ(test::Count(s.edt09, "#666666"), 9);
  EXPECT_EQ(s.mmo1, s.edt09);
  // The state holds UTF-8, while the page on disk is GBK.
  EXPECT_EQ(ReadBytes("内容.html"), Utf8ToGbk(s.edt09));
  EXPECT_EQ(w.Count("Navigate"), 1);
}

TEST_F(CouponDispatch, PickerAfterAStyleClearsTheChoiceAndKeepsTheCode) {
  ChooseStyle(s, w, 9, 0);
  const std::string code = s.edt09;
  const std::string page = ReadBytes("内容.html");
  // The value has red in its low byte, hence the text "#FF0000".
  ASSERT_TRUE(PickColour(s, ColourPicker::kCoupon, true, 0x0000FF));
  EXPECT_EQ(s.edtyouhuiquancolor, "#FF0000");
  EXPECT_EQ(s.rzrdgrp09, -1);
  EXPECT_EQ(s.edt09, code);
  EXPECT_EQ(s.mmo1, code);
  EXPECT_EQ(ReadBytes("内容.html"), page);
  EXPECT_EQ(w.Count("Navigate"), 1);
  // With the choice cleared there is no style to add, although edt09 still holds code.
  EXPECT_FALSE(AddModule(s, 9));
  // The click beside the items now recolours the start-colour code.
  RerunStyle(s, w, 9);
  // The held code was made with the start colour, so all 6 patterns of the default style are still
  // there to replace.
  EXPECT_EQ(test::Count(s.edt09, "#FF0000"), 6);
  EXPECT_EQ(s.mmo1, s.edt09);
}

TEST_F(CouponDispatch, TypingAColourAfterAStyleAddsTheEarlierCode) {
  ChooseStyle(s, w, 9, 1);
  const std::string code = s.edt09;
  // Setting the text alone, unlike the picker, keeps the style choice. AddModule therefore accepts
  // the module, and it adds the code as it stands without generating it again.
  s.edtyouhuiquancolor = "#000";
  ASSERT_TRUE(AddModule(s, 9));
  EXPECT_EQ(s.lstdaima.back(), code);
  // The entry is two blanks, the style's caption, a dash and the panel's caption.
  EXPECT_EQ(s.lstlei.back(), "  样式二-优惠券");
}

}  // namespace
}  // namespace lanye
