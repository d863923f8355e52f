/*
 * Turns colour numbers into #RRGGBB text and stores a confirmed pick in the state; an unconfirmed
 * one changes nothing.
 */
#include "generator/colour.h"

namespace lanye {

std::string ColourText(std::uint32_t colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "#";
  // The low byte is red, so 0x00336699 gives "#996633".
  for (int shift : {0, 8, 16}) {  // red, green, blue
    const std::uint32_t byte = (colour >> shift) & 0xFFu;
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xFu];
  }
  return text;
}

std::optional<std::uint32_t> PickColour(ComposerState& s, ColourPicker picker, bool confirmed,
                                        std::uint32_t chosen) {
  if (!confirmed) return std::nullopt;
  s.dlgColor1 = chosen;
  const bool bar = picker == ColourPicker::kBar;
  (bar ? s.edt2 : s.edtyouhuiquancolor) = ColourText(chosen);
  (bar ? s.rzrdgrp02 : s.rzrdgrp09) = -1;
  // The state keeps the full value; only the returned number loses its top byte.
  return chosen & 0x00FFFFFFu;
}

}  // namespace lanye
