/*
 * Checks the generator of module 1 from number parsing up to the finished HTML. Generate converts
 * the height and then the width, sets which size inputs are enabled, and builds the block text for
 * the chosen style into edt01. The expected HTML is kept as templates with placeholders in braces,
 * which Fill replaces with the sizes of a case and the sample addresses. A failed conversion
 * leaves edt01 alone and resets the choice to -1. All size arithmetic wraps in 32 bits.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/composer_state.h"
#include "generator/dispatch.h"
#include "generator/errors.h"
#include "generator/related_sales.h"
#include "generator/sample_addresses.h"

namespace lanye {
namespace {

TEST(StrToInt, AcceptedAndRefusedForms) {
  struct Case {
    const char* text;
    // Empty means that the text must be refused.
    std::optional<std::int32_t> value;
  };
  // Decimal texts must fit the signed range, but hexadecimal ones may fill all 32 bits and are
  // read as a bit pattern, so "$FFFFFFFF" is -1 while "2147483648" is refused. The limit is on the
  // value and not on the digits: "$000000001" passes and "$100000000" does not. Leading blanks are
  // skipped, but a tab, a trailing blank or a blank after the sign is an error. "-$80000000" stays
  // INT32_MIN, because negating it wraps back to itself.
  const Case cases[] = {
      {"0", 0},
      {"300", 300},
      {"  42", 42},
      {"+7", 7},
      {"-55", -55},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$1F", 31},
      {"x1f", 31},
      {"X10", 16},
      {"0x10", 16},
      {"0XfF", 255},
      {"-$10", -16},
      {" +0x7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"0x80000000", INT32_MIN},
      {"-$80000000", INT32_MIN},
      {"$000000001", 1},
      // refused
      {"", {}},
      {"   ", {}},
      {"- 5", {}},
      {"5 ", {}},
      {"1.5", {}},
      {"300px", {}},
      {"abc", {}},
      {"2147483648", {}},
      {"-2147483649", {}},
      {"+", {}},
      {"-", {}},
      {"$", {}},
      {"0x", {}},
      {"$100000000", {}},
      {"0xG", {}},
      {"\t5", {}},
      {"1e3", {}},
      {"--1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      try {
        StrToInt(c.text);
        // Reached only if nothing was thrown; it records the failure without throwing, so the
        // remaining cases still run.
        ADD_FAILURE() << "accepted";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
      }
    }
  }
}

TEST(WrapAdd, WrapsAtTheEndsOfThe32BitRange) {
  // Signed overflow is undefined in C++, so plain + could not be relied on for these two results.
  EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(WrapAdd(INT32_MIN, -1), INT32_MAX);
  EXPECT_EQ(WrapAdd(-55, 55), 0);
}

// Whole expected blocks, written out from the stated pieces. {W}, {H}, {H55}
// stand for the picture width, height and height + 55; in the mosaic {CW},
// {CH} and {L} for cellWidth, cellHeight and largeSide; {A} ... {G} and
// {SHOP} for the sample addresses.
const std::string kFirstPriced =
    "<div style=\"width:{W}px;height:{H55}px; float:left; overflow:hidden; margin-bottom:10px;\">"
    "<a href=\"#\" target=\"_blank\"><img src=\"{A}\" width = \"{W}\" height = \"{H}\" style=\"border:none\" "
    "/></a>"
    "<div style=\"font-size:14px;font-family:arial;\">"
    "<div style=\"line-height:30px; margin-top:5px; color:#666\">自定义标题信息</div>"
    "<div style=\"font-size:20px; color:#F30\">"
    "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div></div></div>";
// Used for the second to fourth blocks of a row. It differs from the first by the left margin and
// by some doubled blanks, which belong to the expected text and must not be tidied.
const std::string kPriced =
    "<div style=\"width:{W}px;height:{H55}px; float:left; overflow:hidden; "
    "margin-bottom:10px;margin-left:10px;\">"
    "<a href=\"#\" target=\"_blank\"><img src=\"{A}\"  width = \"{W}\" height = \"{H}\"  "
    "style=\"border:none\"  /></a>"
    "<div style=\"font-size:14px;font-family:arial;\">"
    "<div style=\"line-height:30px; margin-top:5px; color:#666\">自定义标题信息</div>"
    "<div style=\"font-size:20px; color:#F30\">"
    "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div></div></div>";
// The outer height is {H} itself, because there are no text lines below the picture to make room
// for, unlike the priced blocks with their {H55}.
const std::string kFirstPicture =
    "<div style=\"width:{W}px;height:{H}px; float:left; overflow:hidden; margin-bottom:10px;\">"
    "<a href=\"#\" target=\"_blank\"><img style=\"border:none\" src=\"{A}\"  /></a></div>";
const std::string kPicture =
    "<div style=\"width:{W}px;height:{H}px; float:left; overflow:hidden; margin-left:10px; "
    "margin-bottom:10px;\">"
    "<a href=\"#\" target=\"_blank\"><img style=\"border:none\" src=\"{A}\" /></a></div>";
// Has no size placeholder: four blocks of 25% fill the row at a fixed height. That fits the enable
// rule, which closes both size inputs for style 2.
const std::string kQuarter =
    "<div style=\"width:25%;height:265px; float:left; overflow:hidden; margin-bottom:10px; "
    "font-family:Microsoft YaHei; text-align:center\">"
    "<div style=\"font-size:18px;height:30px; color:#000; margin-top:15px;\">自定义标题信息</div>"
    "<div style=\"font-size:14px;height:25px; color:#666\">自定义副标题</div>"
    "<a style=\"text-decoration:none\" href=\"#\" target=\"_blank\">"
    "<img style=\"border:none\" src=\"{B}\" alt=\" 190.jpg\"/></a></div>";
// Three columns: one tall picture, two small ones stacked, and a square with two small ones above
// a wide one. {L} covers two small pictures and the 10px gap between them, so with 180 it is 180 +
// 180 + 10 = 370, and all three columns end at the same height.
const std::string kMosaic =
    "<div style=\"width:{CW}px; height:{L}px; overflow:hidden;float:left\"><a href=\"{SHOP}\" "
    "target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{E}\" width=\"{CW}\" height=\"{L}\"  alt=\"\"/></a></div>"
    "<div style=\"width:{CW}px; height:{L}px; margin-left:10px;float:left\">"
    "<div style=\"width:{CW}px; height:{CH}px;\"><a href=\"{SHOP}\" target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{F}\" width=\"{CW}\" height=\"{CH}\"  alt=\"\"/></a></div>"
    "<div style=\"width:{CW}px; height:{CH}px; margin-top:10px\"><a href=\"{SHOP}\" target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{F}\" width=\"{CW}\" height=\"{CH}\"  alt=\"\"/></a></div>"
    "</div>"
    "<div style=\"width:{L}px; height:{L}px; margin-left:10px;float:left\">"
    "<div style=\"width:{CW}px; height:{CH}px; float:left\"><a href=\"{SHOP}\" target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{F}\" width=\"{CW}\" height=\"{CH}\"  alt=\"\"/></a></div>"
    "<div style=\"width:{CW}px; height:{CH}px; float:left; margin-left:10px\"><a href=\"{SHOP}\" "
    "target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{F}\" width=\"{CW}\" height=\"{CH}\"  alt=\"\"/></a></div>"
    "<div style=\"width:{L}px; height:{CH}px; margin-top:10px;float:left\"><a href=\"{SHOP}\" "
    "target=\"_blank\">"
    "<img style=\"border:none\"  src=\"{G}\" width=\"{L}\" height=\"{CH}\"  alt=\"\"/></a></div>"
    "</div>";

// Each style's whole text: the first block of a row and the three that
// follow it, four quarter blocks, or the mosaic of W, W and W2.
const std::string kStyleText[] = {
    kFirstPriced + kPriced + kPriced + kPriced,
    kFirstPicture + kPicture + kPicture + kPicture,
    kQuarter + kQuarter + kQuarter + kQuarter,
    kMosaic,
};

using Values = std::vector<std::pair<std::string, std::string>>;

// Takes both arguments by value because it changes them: the sample addresses are appended to the
// caller's pairs, and the text is filled in place.
std::string Fill(std::string text, Values values) {
  values.insert(values.end(), {{"{A}", sample::kPictureA},
                               {"{B}", sample::kPictureB},
                               {"{E}", sample::kPictureE},
                               {"{F}", sample::kPictureF},
                               {"{G}", sample::kPictureG},
                               {"{SHOP}", sample::kShopAddress}});
  // Each key is searched again from the start until none is left, so a value must never contain
  // its own key or the loop would not end. The braces are part of the key, which keeps "{H}" from
  // matching inside "{H55}".
  for (const auto& [key, value] : values)
    for (std::size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
  // The finished HTML contains no brace of its own, so any that remains is a placeholder without a
  // value.
  EXPECT_EQ(text.find('{'), std::string::npos) << "unfilled: " << text;
  return text;
}

TEST(RelatedSales, EveryStyleWithStartAndEditedSizes) {
  struct Case {
    int style;
    const char* w;
    const char* h;
    const char* h55;  // the expected H + 55
    const char* w2;   // the expected W + W + 10
  };
  // The width is printed as typed but calculated as a number: " 0190" stays in the text while the
  // height "-55" gives -55 + 55 = 0. "$10" is 16, so its outer height is 71. For the width
  // 2147483647 the sum 2 * 2147483647 + 10 is 4294967304, and less 4294967296 that leaves 8.
  const Case cases[] = {
      {0, "180", "300", "355", "370"},   {0, " 0190", "-55", "0", "390"},  // W as typed, H55 from the number
      {1, "180", "300", "355", "370"},   {1, "190", "$10", "71", "390"},  {2, "180", "300", "355", "370"},
      {3, "180", "300", "355", "370"},   {3, "190", "300", "355", "390"}, {3, "007", "300", "355", "24"},
      {3, "2147483647", "1", "56", "8"},  // W + W + 10 wraps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " w='" + c.w + "' h='" + c.h + "'");
    ComposerState s;
    s.rzrdgrp01 = c.style;
    s.cbb1 = c.w;
    s.edt6 = c.h;
    Generate(s, StyledModule(1));
    // {CH} gets the width too, since the small mosaic pictures are square. The typed height does
    // not appear in that style, though it is still converted.
    EXPECT_EQ(
        s.edt01,
        Fill(kStyleText[c.style],
             {{"{W}", c.w}, {"{H55}", c.h55}, {"{H}", c.h}, {"{CW}", c.w}, {"{CH}", c.w}, {"{L}", c.w2}}));
    // The whole row is a single line of HTML, with no break between its blocks.
    EXPECT_EQ(s.edt01.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(RelatedSales, HeightWrapsInThirtyTwoBits) {
  ComposerState s;
  s.rzrdgrp01 = 0;
  s.edt6 = "2147483600";
  Generate(s, StyledModule(1));
  // 2147483600 + 55 = 2147483655 is past the 32-bit maximum; less 4294967296 it becomes
  // -2147483641.
  EXPECT_NE(s.edt01.find("height:-2147483641px"), std::string::npos);
}

// A failed conversion leaves no style chosen, so the row for no style holds.
TEST(RelatedSales, EnableRuleFollowsTheChoiceThatStands) {
  struct Case {
    int style;
    bool width, height;
  };
  const Case cases[] = {
      {0, true, true}, {1, true, true}, {2, false, false}, {3, true, false}, {-1, true, true}};
  for (const char* bad : {"300", "abc"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.style) + " h=" + bad);
      ComposerState s;
      // With the valid height, both flags start as the opposite of what is expected, so Generate
      // has to set them and cannot pass by leaving them alone.
      s.cbb1Enabled = !c.width;
      s.edt6Enabled = !c.height;
      s.rzrdgrp01 = c.style;
      s.edt6 = bad;
      const bool fails = std::string(bad) == "abc";
      if (fails)
        EXPECT_THROW(Generate(s, StyledModule(1)), EConvertError);
      else
        Generate(s, StyledModule(1));
      EXPECT_EQ(s.rzrdgrp01, fails ? -1 : c.style);
      // After a failure both inputs must be open whatever the style was, since the user has to be
      // able to correct either size.
      EXPECT_EQ(s.cbb1Enabled, fails || c.width);
      EXPECT_EQ(s.edt6Enabled, fails || c.height);
    }
  }
}

TEST(RelatedSales, ConversionErrorNamesHeightBeforeWidth) {
  struct Case {
    const char* w;
    const char* h;
    const char* quoted;
  };
  // In the first and last case both sizes are bad, and the message must quote the height. In the
  // other two the height is good, so the width is quoted, with its trailing blank kept in "180 ".
  const Case cases[] = {{"1.5", "", ""}, {"180 ", "300", "180 "}, {"x", "300", "x"}, {"bad", "3 00", "3 00"}};
  // Includes -1 and 2, which print no size: the conversion comes before the style is looked at, so
  // bad input is an error for them as well.
  for (int style : {-1, 0, 1, 2, 3}) {
    for (const Case& c : cases) {
      ComposerState s;
      s.rzrdgrp01 = style;
      s.cbb1 = c.w;
      s.edt6 = c.h;
      s.edt01 = "before";
      try {
        Generate(s, StyledModule(1));
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("'") + c.quoted + "' is not a valid integer value");
      }
      EXPECT_EQ(s.edt01, "before");
    }
  }
}

TEST(RelatedSales, NoStyleChosenKeepsTheCodeField) {
  ComposerState s;
  // Succeeds because the start sizes are valid numbers; with no style chosen there is nothing to
  // build, and the field keeps its start text.
  Generate(s, StyledModule(1));
  EXPECT_EQ(s.edt01, "edt01");
}

TEST(RelatedSales, BuildersStandAlone) {
  EXPECT_EQ(BuildPricedBlock("180", "300"),
            Fill(kPriced, {{"{W}", "180"}, {"{H55}", "355"}, {"{H}", "300"}}));
  // This builder needs the height as a number for height + 55, so it converts the text itself and
  // can throw without Generate.
  EXPECT_THROW(BuildPricedBlock("180", "3x"), EConvertError);
  // Takes the height first and the width second, the reverse of BuildPricedBlock; two unequal
  // sizes make a swap visible.
  EXPECT_EQ(BuildPictureBlock("300", "180"), Fill(kPicture, {{"{W}", "180"}, {"{H}", "300"}}));
  EXPECT_EQ(BuildQuarterBlock(), Fill(kQuarter, {}));
  // Three different values that need not add up to a real layout: they show that each argument
  // lands in its own places, and that the builder does not work out the large side itself.
  EXPECT_EQ(BuildMosaic("1", "2", "3"), Fill(kMosaic, {{"{CW}", "1"}, {"{CH}", "2"}, {"{L}", "3"}}));
}

}  // namespace
}  // namespace lanye
