/*
 * Compares the separator bar code that Generate writes for module 2 with text rebuilt from lists
 * of pieces, then follows the bar through the style dispatch. The plain tests fill a
 * ComposerState, call Generate and read edt02; the fixture tests go through ChooseStyle and
 * RerunStyle, which also fill mmo1 and call the recorded window. Inputs are read when a run
 * happens, so the order of a change and the next run decides what the code field holds. A run
 * without a chosen style leaves that field as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/colour.h"
#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/project_list.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

// Each style as its list of pieces; PW, C and T stand for the page width,
// the colour text and the label text.
const std::string PW = "\x01PW", C = "\x01C", T = "\x01T";

// A marker is recognised only as a whole element, so it has to stand between commas and not inside
// a literal. Style 3 uses the colour three times, the other styles once.
const std::vector<std::string> kPieces[4] = {
    {"<div style=\"height:35px;width:", PW, "px; line-height:35px; background-color:", C,
     "; font-size:16px; font-family:Microsoft YaHei; padding-left:15px; ",
     "color:#FFF;font-weight:600; margin-bottom:20px;margin-top:20px;\">", T, "</div>"},
    {"<div style=\"height:80px;width:", PW,
     "px;  line-height:80px; font-size:33px; font-family:Microsoft YaHei; padding-left:15px; "
     "color:#fff;font-weight:100; text-align:center; background-color:",
     C, ";margin-bottom:20px;margin-top:20px;\"> &equiv; ", T, " &equiv; </div>"},
    {"<table style=\"margin-top:20px;\" width=\"", PW,
     "\" height=\"120\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\"><tr>",
     "<td align=\"center\" valign=\"top\"><div style=\"height:100px; width:100px; background-color:", C, ";",
     " text-align:center; line-height:100px; font-size:50px; color:#FFF; font-family:Impact;"
     "border:3px solid;border-radius:20px;-moz-border-radius:20px;\">01</div></td>",
     "</tr></table>",
     "<div style=\"line-height:40px; font-size:36px; font-family:Microsoft YaHei;text-align:center; "
     "color:#666\">\u2014 ",
     T, " \u2014</div> ",
     "<div style=\"line-height:40px; font-size:16px;text-align:center;font-family:Microsoft YaHei; "
     "color:#999;margin-bottom:20px;\">\u8FD9\u91CC\u662F\u4E00\u6BB5\u7B80\u4ECB\u4FE1\u606F"
     "\u90E8\u5206\uFF0C\u7B80\u4ECB\u63CF\u8FF0\u6807\u9898\u4FE1\u606F</div>"},
    {"<div style=\"width:", PW, "px; height:47px; border-bottom:3px ", C,
     " solid;margin-bottom:20px;margin-top:20px;\">",
     "<div style=\" height:40px;line-height:40px; font-size:16px;font-family:Microsoft YaHei; "
     "border-bottom:",
     C, " 1px   dotted\">", "<div style=\"font-size:23px; color:", C, "; line-height:40px; float:left\"> ", T,
     " </div>",
     "<div  style=\"font-size:14px; float:right; color:#999;line-height:40px;\">"
     "\u6211\u4EEC\u5E26\u7ED9\u60A8\u7684\uFF0C\u53EA\u6709\u7CBE\u54C1 ! </div></div></div>"},
};

// Puts the inputs in unescaped: style 0 with width 750 begins with height:35px;width:750px in its
// style attribute. The style indexes kPieces unchecked, so it must be 0 to 3; the value -1 for no
// choice has no expected text.
std::string Expected(int style, const std::string& pw, const std::string& c, const std::string& t) {
  std::string out;
  for (const std::string& p : kPieces[style]) out += p == PW ? pw : p == C ? c : p == T ? t : p;
  return out;
}

TEST(SeparatorBar, EveryStyleJoinsItsPiecesWithTheInputsAsTyped) {
  struct Inputs {
    const char* pw;
    const char* c;
    const char* t;
  };
  const Inputs cases[] = {
      {"750", "#000", "自定义标签"},   // start values
      {"790", "#000", "自定义标签"},   // Tmall width
      {"750", "", "自定义标签"},       // empty colour
      {"750", "#000", ""},             // empty label
      {"790", "red", "<b>A & B</b>"},  // colour name, markup and ampersand
      {"750", "#f30", " 空 格 "},      // three-digit lower case, blanks kept
  };
  for (const Inputs& in : cases) {
    for (int style = 0; style < 4; ++style) {
      SCOPED_TRACE(testing::Message()
                   << "style " << style << " pw '" << in.pw << "' c '" << in.c << "' t '" << in.t << "'");
      // A new state for each run, since code left by the previous style could hide a run that
      // wrote nothing.
      ComposerState s;
      s.lblleixing = in.pw;
      s.edt2 = in.c;
      s.edtname02 = in.t;
      s.rzrdgrp02 = style;
      Generate(s, StyledModule(2));
      EXPECT_EQ(s.edt02, Expected(style, in.pw, in.c, in.t));
      // The generator writes its code field only; the dispatch previews.
      EXPECT_EQ(s.mmo1, "mmo1\r\n");
    }
  }
}

// Spells the bar out instead of calling Expected, so a slip in kPieces or in the joining shows
// here.
TEST(SeparatorBar, StartValuesOfStyleZero) {
  ComposerState s;
  s.rzrdgrp02 = 0;
  Generate(s, StyledModule(2));
  EXPECT_EQ(s.edt02,
            "<div style=\"height:35px;width:750px; line-height:35px; background-color:#000; "
            "font-size:16px; font-family:Microsoft YaHei; padding-left:15px; color:#FFF;"
            "font-weight:600; margin-bottom:20px;margin-top:20px;\">自定义标签</div>");
}

TEST(SeparatorBar, EmptyLabelKeepsBothEntitiesWithTheirBlanks) {
  ComposerState s;
  s.edtname02 = "";
  s.rzrdgrp02 = 1;
  Generate(s, StyledModule(2));
  // The blank after the first entity and the blank before the second meet when the label is empty,
  // hence two blanks in the search text.
  EXPECT_NE(s.edt02.find("\"> &equiv;  &equiv; </div>"), std::string::npos);
}

TEST(SeparatorBar, NoStyleChosenKeepsTheCode) {
  ComposerState s;
  Generate(s, StyledModule(2));
  EXPECT_EQ(s.edt02, "edt02");
  s.rzrdgrp02 = 2;
  Generate(s, StyledModule(2));
  const std::string bar = s.edt02;
  // With the choice back at -1, the new label would show in edt02 if Generate still built
  // anything.
  s.rzrdgrp02 = -1;
  s.edtname02 = "changed";
  Generate(s, StyledModule(2));
  EXPECT_EQ(s.edt02, bar);
}

class SeparatorBarDispatch : public test::InTempFolder {
 protected:
  ComposerState s;
  test::RecordingWindow w;
};

TEST_F(SeparatorBarDispatch, ChoosingAStyleGeneratesAndPreviewsInGbk) {
  ChooseStyle(s, w, 2, 2);
  EXPECT_EQ(s.edt02, Expected(2, "750", "#000", "自定义标签"));
  EXPECT_EQ(s.mmo1, s.edt02);
  EXPECT_EQ(w.Count("Navigate"), 1);
  const std::string file = ReadBytes("内容.html");
  EXPECT_NE(file.find("color:#666\">\xA1\xAA "), std::string::npos);    // em dash
  EXPECT_NE(file.find("\xB2\xBF\xB7\xD6\xA3\xAC"), std::string::npos);  // "部分，"
  EXPECT_EQ(file.find("&#"), std::string::npos);                        // all of it is GBK
}

TEST_F(SeparatorBarDispatch, ShopTypeReachesTheBarOnlyOnTheNextRun) {
  ChooseStyle(s, w, 2, 3);
  SetShopType(s, 1);
  EXPECT_EQ(s.edt02, Expected(3, "750", "#000", "自定义标签"));
  // SetShopType changes the width input but leaves the generated code at 750 until this rerun
  // reads 790. It adds no preview, so the two Navigate calls are those of the choice and the
  // rerun.
  RerunStyle(s, w, 2);
  EXPECT_EQ(s.edt02, Expected(3, "790", "#000", "自定义标签"));
  EXPECT_EQ(s.mmo1, s.edt02);
  EXPECT_EQ(w.Count("Navigate"), 2);
}

TEST_F(SeparatorBarDispatch, AfterThePickerAClickBesideTheItemsPreviewsTheOldBar) {
  ChooseStyle(s, w, 2, 0);
  const std::string bar = s.edt02;
  // The low byte of the picked number comes first in the colour text: 0x0000FF becomes #FF0000, as
  // the last check shows. Picking also clears the style choice, so AddModule returns false and
  // RerunStyle previews the old bar.
  ASSERT_TRUE(PickColour(s, ColourPicker::kBar, true, 0x0000FF));
  EXPECT_EQ(s.edt02, bar);
  EXPECT_FALSE(AddModule(s, 2));
  s.mmo1 = "other";
  RerunStyle(s, w, 2);
  EXPECT_EQ(s.edt02, bar);
  EXPECT_EQ(s.mmo1, bar);
  // Choosing a style after the clearing brings in the picked colour.
  ChooseStyle(s, w, 2, 0);
  EXPECT_EQ(s.edt02, Expected(0, "750", "#FF0000", "自定义标签"));
}

}  // namespace
}  // namespace lanye
