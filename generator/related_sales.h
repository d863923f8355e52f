#pragma once
// Module 1: four blocks side by side, or a mosaic of six pictures.

#include <cstdint>
#include <string>
#include <string_view>

namespace lanye {

// Whole-number conversion: leading blanks, an optional sign, then decimal
// digits or "$"/"x"/"X"/"0x"/"0X" hexadecimal, within 32 bits; nothing after.
// Throws EConvertError "'%s' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
// a + b in 32-bit arithmetic that wraps around at the ends of the range.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b);

std::string BuildPricedBlock(const std::string& width, const std::string& height);
std::string BuildPictureBlock(const std::string& height, const std::string& width);
std::string BuildQuarterBlock();
std::string BuildMosaic(const std::string& cellWidth, const std::string& cellHeight,
                        const std::string& largeSide);

}  // namespace lanye
