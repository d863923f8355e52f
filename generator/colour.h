#pragma once
// Colour text and the rule behind the two colour pickers (the bar colour
// edt2 and the coupon colour edtyouhuiquancolor), which share one dialog.

#include <cstdint>
#include <optional>
#include <string>

#include "generator/composer_state.h"

namespace lanye {

// A colour value as the colour dialog gives it: bits 0-7 red, 8-15 green,
// 16-23 blue; the top byte is ignored.
// Result: "#" and six upper-case hex digits, red first ("#FF0000" for red).
std::string ColourText(std::uint32_t colour);

enum class ColourPicker {
  kBar,     // edt2, clears rzrdgrp02
  kCoupon,  // edtyouhuiquancolor, clears rzrdgrp09
};

// The seller closed the colour dialog, which opened at s.dlgColor1.
// confirmed: OK was pressed; chosen: the colour the dialog returned (read
// only when confirmed).
// OK: dlgColor1 := chosen, the field's text := ColourText(chosen), the
// module's style choice := -1 (no generator runs); returns the colour
// (top byte cleared) the window paints as the field's background.
// Cancel: nothing changes and nullopt is returned; the seller asked for no
// change, so the field keeps its text and background and the module its style.
std::optional<std::uint32_t> PickColour(ComposerState& s, ColourPicker picker, bool confirmed,
                                        std::uint32_t chosen);

}  // namespace lanye
