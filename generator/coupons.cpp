#include <string>
#include <string_view>

#include "generator/generators.h"

namespace lanye {
namespace {

// The accent colour as both coupon templates write it.
constexpr std::string_view kPattern = "#F30";

// One scan from the left; the scan resumes behind each match, so inserted
// text is never searched again and a colour holding the pattern still ends.
std::string ReplaceAll(std::string_view text, std::string_view pattern, std::string_view by) {
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(pattern, from)) != std::string_view::npos;
       from = at + pattern.size()) {
    out.append(text, from, at - from);
    out.append(by);
  }
  out.append(text, from);
  return out;
}

}  // namespace

void RecolourCoupons(ComposerState& s) { s.edt09 = ReplaceAll(s.edt09, kPattern, s.edtyouhuiquancolor); }

}  // namespace lanye
