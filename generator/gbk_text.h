#pragma once
// Text is UTF-8 inside the program and GBK (code page 936) in the files.

#include <string>
#include <string_view>

namespace lanye {

// UTF-8 to GBK. A character with no GBK form is written as an HTML numeric
// character reference ("&#128512;"), so nothing is lost and a page shows it
// the same. A byte that is not valid UTF-8 becomes "&#65533;".
std::string Utf8ToGbk(std::string_view utf8);

// GBK to UTF-8. A byte sequence that is not GBK becomes U+FFFD.
std::string GbkToUtf8(std::string_view gbk);
// The same; `exact` tells whether Utf8ToGbk of the result gives `gbk` back
// byte for byte, so a caller that needs both forms can keep the one it has.
std::string GbkToUtf8(std::string_view gbk, bool& exact);

}  // namespace lanye
