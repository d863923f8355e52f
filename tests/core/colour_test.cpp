/*
 * Checks how a colour value becomes text and what the two colour pickers do to the composer state.
 * Red sits in the lowest byte of a value but comes first in the text. A confirmed pick writes the
 * picker's own colour text, clears the style choice of its module and stores the colour in
 * dlgColor1, which both pickers share; a cancelled one leaves all of these as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "generator/colour.h"
#include "generator/composer_state.h"
#include "tests/core/test_support.h"

namespace lanye {
namespace {

// Shifts bind tighter than the bitwise or, so no parentheses are needed. Rgb(18, 52, 86) is
// 0x563412, whose text is "#123456".
std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r | g << 8 | b << 16; }

TEST(ColourText, RedFirstTwoUpperCaseDigitsPerChannel) {
  struct Case {
    std::uint32_t value;
    const char* text;
  };
  const Case cases[] = {
      {Rgb(0, 0, 0), "#000000"},
      {Rgb(255, 255, 255), "#FFFFFF"},
      {Rgb(255, 0, 0), "#FF0000"},
      {Rgb(0, 255, 0), "#00FF00"},
      {Rgb(0, 0, 255), "#0000FF"},
      {Rgb(18, 52, 86), "#123456"},
      {Rgb(18, 52, 86) | 0xFF000000u, "#123456"},  // top byte ignored
      {Rgb(1, 2, 3) | 0x02000000u, "#010203"},
      {Rgb(0xAB, 0xCD, 0xEF), "#ABCDEF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ColourText(c.value), c.text);
  }
}

// The folder lets a test check that no page was written; each test gets its own fixture, hence a
// state with start values.
struct PickerFixture : test::InTempFolder {
  ComposerState s;
};

TEST_F(PickerFixture, OkWritesTheColourTextClearsTheChoiceAndPaints) {
  s.rzrdgrp02 = 1;
  s.edt02 = "bar code";
  s.rzrdgrp09 = 0;
  // The result is the colour to paint: 0xFF for pure red, as red is the lowest byte.
  EXPECT_EQ(PickColour(s, ColourPicker::kBar, true, Rgb(255, 0, 0)), std::optional<std::uint32_t>(0xFF));
  EXPECT_EQ(s.edt2, "#FF0000");
  EXPECT_EQ(s.rzrdgrp02, -1);
  EXPECT_EQ(s.dlgColor1, 0xFFu);
  // Nothing is regenerated or shown, and the other picker's module is untouched.
  EXPECT_EQ(s.edt02, "bar code");
  EXPECT_EQ(s.mmo1, "mmo1\r\n");
  EXPECT_FALSE(Exists("内容.html"));
  EXPECT_EQ(s.edtyouhuiquancolor, "#F30");
  EXPECT_EQ(s.rzrdgrp09, 0);

  // The top byte is dropped from the result as well as from the text: 0xFF563412 comes back as
  // 0x563412.
  EXPECT_EQ(PickColour(s, ColourPicker::kCoupon, true, Rgb(18, 52, 86) | 0xFF000000u),
            std::optional<std::uint32_t>(Rgb(18, 52, 86)));
  EXPECT_EQ(s.edtyouhuiquancolor, "#123456");
  EXPECT_EQ(s.rzrdgrp09, -1);
  EXPECT_EQ(s.edt2, "#FF0000");
}

TEST_F(PickerFixture, CancelChangesNothing) {
  for (ColourPicker p : {ColourPicker::kBar, ColourPicker::kCoupon}) {
    ComposerState before;
    // Choices and dialog colour differ from their start values, so that a cancel which reset them
    // would show.
    before.rzrdgrp02 = 3;
    before.rzrdgrp09 = 1;
    before.dlgColor1 = Rgb(0, 0, 255);
    ComposerState after = before;
    EXPECT_EQ(PickColour(after, p, false, Rgb(1, 2, 3)), std::nullopt);
    EXPECT_EQ(after.edt2, "#000");
    EXPECT_EQ(after.edtyouhuiquancolor, "#F30");
    EXPECT_EQ(after.rzrdgrp02, 3);
    EXPECT_EQ(after.rzrdgrp09, 1);
    EXPECT_EQ(after.dlgColor1, Rgb(0, 0, 255));
  }
}

TEST_F(PickerFixture, BothPickersShareTheDialogColour) {
  EXPECT_EQ(s.dlgColor1, 0u);  // black when the window is created
  PickColour(s, ColourPicker::kBar, true, Rgb(0, 0, 255));
  // The coupon picker now opens at blue; cancelling it keeps its own text.
  EXPECT_EQ(s.dlgColor1, Rgb(0, 0, 255));
  // The colour passed along with a cancel is ignored: the 0 here must not turn the shared blue to
  // black.
  PickColour(s, ColourPicker::kCoupon, false, 0);
  EXPECT_EQ(s.edtyouhuiquancolor, "#F30");
  EXPECT_EQ(s.dlgColor1, Rgb(0, 0, 255));
  PickColour(s, ColourPicker::kCoupon, true, Rgb(0, 255, 0));
  EXPECT_EQ(s.edtyouhuiquancolor, "#00FF00");
  EXPECT_EQ(s.edt2, "#0000FF");
  EXPECT_EQ(s.dlgColor1, Rgb(0, 255, 0));
}

}  // namespace
}  // namespace lanye
