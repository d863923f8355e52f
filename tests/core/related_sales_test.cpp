#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "composer_state.h"
#include "errors.h"
#include "generators.h"
#include "related_sales.h"
#include "sample_addresses.h"

namespace lanye {
namespace {

TEST(StrToInt, AcceptedAndRefusedForms) {
  struct Case { const char* text; std::optional<std::int32_t> value; };
  const Case cases[] = {
      {"0", 0}, {"300", 300}, {"  42", 42}, {"+7", 7}, {"-55", -55}, {"007", 7},
      {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"$1F", 31}, {"x1f", 31}, {"X10", 16}, {"0x10", 16}, {"0XfF", 255},
      {"-$10", -16}, {" +0x7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1}, {"0x80000000", INT32_MIN}, {"-$80000000", INT32_MIN},
      {"$000000001", 1},
      // refused
      {"", {}}, {"   ", {}}, {"- 5", {}}, {"5 ", {}}, {"1.5", {}}, {"300px", {}},
      {"abc", {}}, {"2147483648", {}}, {"-2147483649", {}}, {"+", {}}, {"-", {}},
      {"$", {}}, {"0x", {}}, {"$100000000", {}}, {"0xG", {}}, {"\t5", {}},
      {"1e3", {}}, {"--1", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("'") + c.text + "'");
    if (c.value) {
      EXPECT_EQ(StrToInt(c.text), *c.value);
    } else {
      try {
        StrToInt(c.text);
        ADD_FAILURE() << "accepted";
      } catch (const EConvertError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("'") + c.text + "' is not a valid integer value");
      }
    }
  }
}

TEST(WrapAdd, WrapsAtTheEndsOfThe32BitRange) {
  EXPECT_EQ(WrapAdd(INT32_MAX, 1), INT32_MIN);
  EXPECT_EQ(WrapAdd(INT32_MIN, -1), INT32_MAX);
  EXPECT_EQ(WrapAdd(-55, 55), 0);
}

const std::string A = sample::kPictureA;
const std::string B = sample::kPictureB;
const std::string E = sample::kPictureE;
const std::string F = sample::kPictureF;
const std::string G = sample::kPictureG;
const std::string Shop = sample::kShopAddress;

std::string Priced(const std::string& w, const std::string& h, const std::string& h55, bool first) {
  return "<div style=\"width:" + w + "px;height:" + h55 +
         (first ? "px; float:left; overflow:hidden; margin-bottom:10px;\"><a href=\"#\" target=\"_blank\">"
                : "px; float:left; overflow:hidden; margin-bottom:10px;margin-left:10px;\"><a href=\"#\" target=\"_blank\">") +
         "<img src=\"" + A + (first ? "\" width = \"" : "\"  width = \"") + w + "\" height = \"" + h +
         (first ? "\" style=\"border:none\" />" : "\"  style=\"border:none\"  />") + "</a>" +
         "<div style=\"font-size:14px;font-family:arial;\">" +
         "<div style=\"line-height:30px; margin-top:5px; color:#666\">自定义标题信息</div>" +
         "<div style=\"font-size:20px; color:#F30\">" +
         (first ? "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div></div></div>"
                : "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div></div></div>");
}

std::string Picture(const std::string& w, const std::string& h, bool first) {
  if (first)
    return "<div style=\"width:" + w + "px;height:" + h +
           "px; float:left; overflow:hidden; margin-bottom:10px;\">" +
           "<a href=\"#\" target=\"_blank\"><img style=\"border:none\" src=\"" + A + "\"  />" + "</a></div>";
  return "<div style=\"width:" + w + "px;height:" + h +
         "px; float:left; overflow:hidden; margin-left:10px; margin-bottom:10px;\">" +
         "<a href=\"#\" target=\"_blank\">" + "<img style=\"border:none\" src=\"" + A + "\" /></a></div>";
}

const std::string kQuarter =
    "<div style=\"width:25%;height:265px; float:left; overflow:hidden; margin-bottom:10px; font-family:Microsoft YaHei; text-align:center\">"
    "<div style=\"font-size:18px;height:30px; color:#000; margin-top:15px;\">自定义标题信息</div>"
    "<div style=\"font-size:14px;height:25px; color:#666\">自定义副标题</div>"
    "<a style=\"text-decoration:none\" href=\"#\" target=\"_blank\">"
    "<img style=\"border:none\" src=\"" + B + "\" alt=\" 190.jpg\"/>" + "</a></div>";

std::string Cell(const std::string& x, const std::string& y, const std::string& tail, const std::string& p) {
  return "<div style=\"width:" + x + "px; height:" + y + tail + "<a href=\"" + Shop + "\" target=\"_blank\">" +
         "<img style=\"border:none\"  src=\"" + p + "\" width=\"" + x + "\" height=\"" + y + "\"  alt=\"\"/></a></div>";
}

std::string Column(const std::string& x, const std::string& y) {
  return "<div style=\"width:" + x + "px; height:" + y + "px; margin-left:10px;float:left\">";
}

std::string Mosaic(const std::string& w, const std::string& w2) {
  return Cell(w, w2, "px; overflow:hidden;float:left\">", E) + Column(w, w2) + Cell(w, w, "px;\">", F) +
         Cell(w, w, "px; margin-top:10px\">", F) + "</div>" + Column(w2, w2) +
         Cell(w, w, "px; float:left\">", F) + Cell(w, w, "px; float:left; margin-left:10px\">", F) +
         Cell(w2, w, "px; margin-top:10px;float:left\">", G) + "</div>";
}

struct StyleCase {
  int style;
  const char* w;
  const char* h;
  std::string expected;
};

TEST(RelatedSales, EveryStyleWithStartAndEditedSizes) {
  const StyleCase cases[] = {
      {0, "180", "300", Priced("180", "300", "355", true) + Priced("180", "300", "355", false) +
                            Priced("180", "300", "355", false) + Priced("180", "300", "355", false)},
      {0, " 0190", "-55", Priced(" 0190", "-55", "0", true) + Priced(" 0190", "-55", "0", false) +
                              Priced(" 0190", "-55", "0", false) + Priced(" 0190", "-55", "0", false)},
      {1, "180", "300", Picture("180", "300", true) + Picture("180", "300", false) +
                            Picture("180", "300", false) + Picture("180", "300", false)},
      {1, "190", "$10", Picture("190", "$10", true) + Picture("190", "$10", false) +
                            Picture("190", "$10", false) + Picture("190", "$10", false)},
      {2, "180", "300", kQuarter + kQuarter + kQuarter + kQuarter},
      {3, "180", "300", Mosaic("180", "370")},
      {3, "190", "300", Mosaic("190", "390")},
      {3, "007", "300", Mosaic("007", "24")},
      {3, "2147483647", "1", Mosaic("2147483647", "8")},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + " w='" + c.w + "' h='" + c.h + "'");
    ComposerState s;
    s.rzrdgrp01 = c.style;
    s.cbb1 = c.w;
    s.edt6 = c.h;
    GenerateRelatedSales(s);
    EXPECT_EQ(s.edt01, c.expected);
    EXPECT_EQ(s.edt01.find_first_of("\r\n"), std::string::npos);
  }
}

TEST(RelatedSales, HeightWrapsInThirtyTwoBits) {
  ComposerState s;
  s.rzrdgrp01 = 0;
  s.edt6 = "2147483600";
  GenerateRelatedSales(s);
  EXPECT_NE(s.edt01.find("height:-2147483641px"), std::string::npos);
}

TEST(RelatedSales, EnableRuleHoldsWhetherOrNotTheConversionFails) {
  struct Case { int style; bool width, height; };
  const Case cases[] = {{0, true, true}, {1, true, true}, {2, false, false}, {3, true, false}, {-1, true, true}};
  for (const char* bad : {"300", "abc"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.style) + " h=" + bad);
      ComposerState s;
      s.cbb1Enabled = !c.width;
      s.edt6Enabled = !c.height;
      s.rzrdgrp01 = c.style;
      s.edt6 = bad;
      if (std::string(bad) == "abc")
        EXPECT_THROW(GenerateRelatedSales(s), EConvertError);
      else
        GenerateRelatedSales(s);
      EXPECT_EQ(s.cbb1Enabled, c.width);
      EXPECT_EQ(s.edt6Enabled, c.height);
    }
  }
}

TEST(RelatedSales, ConversionErrorNamesHeightBeforeWidth) {
  struct Case { const char* w; const char* h; const char* quoted; };
  const Case cases[] = {{"1.5", "", ""}, {"180 ", "300", "180 "}, {"x", "300", "x"}, {"bad", "3 00", "3 00"}};
  for (int style : {-1, 0, 1, 2, 3}) {
    for (const Case& c : cases) {
      ComposerState s;
      s.rzrdgrp01 = style;
      s.cbb1 = c.w;
      s.edt6 = c.h;
      s.edt01 = "before";
      try {
        GenerateRelatedSales(s);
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
  GenerateRelatedSales(s);
  EXPECT_EQ(s.edt01, "edt01");
}

TEST(RelatedSales, BuildersStandAlone) {
  EXPECT_EQ(BuildPricedBlock("180", "300"), Priced("180", "300", "355", false));
  EXPECT_THROW(BuildPricedBlock("180", "3x"), EConvertError);
  EXPECT_EQ(BuildPictureBlock("300", "180"), Picture("180", "300", false));
  EXPECT_EQ(BuildQuarterBlock(), kQuarter);
  EXPECT_EQ(BuildMosaic("1", "2", "3"),
            Cell("1", "3", "px; overflow:hidden;float:left\">", E) + Column("1", "3") +
                Cell("1", "2", "px;\">", F) + Cell("1", "2", "px; margin-top:10px\">", F) + "</div>" +
                Column("3", "3") + Cell("1", "2", "px; float:left\">", F) +
                Cell("1", "2", "px; float:left; margin-left:10px\">", F) +
                Cell("3", "2", "px; margin-top:10px;float:left\">", G) + "</div>");
}

}  // namespace
}  // namespace lanye
