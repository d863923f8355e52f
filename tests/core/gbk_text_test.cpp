#include <gtest/gtest.h>

#include "gbk_text.h"

namespace lanye {
namespace {

struct Case {
  const char* utf8;
  std::string gbk;
};

TEST(GbkText, KnownCharactersHaveTheirCodePage936Bytes) {
  const Case cases[] = {
      {"内容", "\xC4\xDA\xC8\xDD"},
      {"￥", "\xA3\xA4"},    // full-width yen sign of the price
      {"—", "\xA1\xAA"},     // em dash of the separator bar
      {"，", "\xA3\xAC"},    // full-width comma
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
  EXPECT_EQ(GbkToUtf8("a\xFF" "b\xC4\xDA"), "a\xEF\xBF\xBD" "b内");
}

}  // namespace
}  // namespace lanye
