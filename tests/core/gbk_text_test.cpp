#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "generator/gbk_text.h"

namespace lanye {
namespace {

struct Case {
  const char* utf8;
  std::string gbk;
};

TEST(GbkText, KnownCharactersHaveTheirCodePage936Bytes) {
  const Case cases[] = {
      {"内容", "\xC4\xDA\xC8\xDD"},
      {"￥", "\xA3\xA4"},  // full-width yen sign of the price
      {"—", "\xA1\xAA"},   // em dash of the separator bar
      {"，", "\xA3\xAC"},  // full-width comma
      {"！", "\xA3\xA1"},
      {"“参团”", "\xA1\xB0\xB2\xCE\xCD\xC5\xA1\xB1"},
      {"a\r\nb", "a\r\nb"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Utf8ToGbk(c.utf8), c.gbk);
    EXPECT_EQ(GbkToUtf8(c.gbk), c.utf8);
  }
}

TEST(GbkText, CharacterWithoutGbkFormBecomesNumericReference) {
  EXPECT_EQ(Utf8ToGbk("a😀b"), "a&#128512;b");
  EXPECT_EQ(Utf8ToGbk("内😀容"), "\xC4\xDA&#128512;\xC8\xDD");
  // A byte that is not UTF-8 is not silently dropped.
  EXPECT_EQ(Utf8ToGbk("x\xFFy内"), "x&#65533;y\xC4\xDA");
  // A sequence cut off at the end.
  EXPECT_EQ(Utf8ToGbk("内\xE5"), "\xC4\xDA&#65533;");
}

TEST(GbkText, BytesThatAreNotGbkBecomeReplacementCharacters) {
  EXPECT_EQ(GbkToUtf8("a\xFF"
                      "b\xC4\xDA"),
            "a\xEF\xBF\xBD"
            "b内");
}

std::string Repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Texts whose every character comes out longer than it went in.
TEST(GbkText, OutputMuchLongerThanTheInput) {
  EXPECT_EQ(Utf8ToGbk(Repeat("😀", 500)), Repeat("&#128512;", 500));
  EXPECT_EQ(Utf8ToGbk(Repeat("\xFF", 500) + "内"), Repeat("&#65533;", 500) + "\xC4\xDA");
  EXPECT_EQ(GbkToUtf8(Repeat("\xFF", 500)), Repeat("\xEF\xBF\xBD", 500));
  EXPECT_EQ(GbkToUtf8(Repeat("\xC4\xDA", 500) + "\xFF"), Repeat("内", 500) + "\xEF\xBF\xBD");
}

// The flag that lets the page preview keep the bytes it read instead of
// converting the text back: it must be true exactly when that gives the
// same bytes, for every one- and two-byte sequence.
TEST(GbkText, ExactTellsWhetherTheTextConvertsBackToTheSameBytes) {
  int exactPairs = 0;
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    const std::string single(1, static_cast<char>(lead));
    bool exact = false;
    std::string text = GbkToUtf8(single, exact);
    EXPECT_EQ(exact, Utf8ToGbk(text) == single) << lead;
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const std::string pair = {static_cast<char>(lead), static_cast<char>(trail)};
      text = GbkToUtf8(pair, exact);
      EXPECT_EQ(exact, Utf8ToGbk(text) == pair) << lead << " " << trail;
      exactPairs += exact;
    }
  }
  EXPECT_GT(exactPairs, 20000);  // GBK's two-byte characters
  bool exact = false;
  EXPECT_EQ(GbkToUtf8("a\r\nb", exact), "a\r\nb");
  EXPECT_TRUE(exact);
  GbkToUtf8("\xC4\xDA\xFF", exact);
  EXPECT_FALSE(exact);
}

}  // namespace
}  // namespace lanye
