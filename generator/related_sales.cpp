#include "generator/related_sales.h"

#include <stdexcept>

#include "generator/composer_state.h"
#include "generator/errors.h"
#include "generator/generators.h"
#include "generator/html_pieces.h"
#include "generator/sample_addresses.h"

namespace lanye {
namespace {

// Quotes the whole input, blanks and sign included, because StrToInt moves an index and leaves its
// text view unchanged.
[[noreturn]] void Invalid(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// Returns -1 for any other character; StrToInt tests for that before it casts the digit to
// unsigned.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Dec(std::int32_t v) { return std::to_string(v); }

// H55: the box height of a priced block.
std::string HeightPlus55(std::string_view height) { return Dec(WrapAdd(StrToInt(height), 55)); }

// W2: the side of the mosaic's large square, two cells and one gap.
std::string LargeSide(std::string_view width) {
  // "190" gives 190 + 190 + 10 = "390". The result is decimal even when the input is hexadecimal:
  // "$64" gives "210".
  const std::int32_t w = StrToInt(width);
  return Dec(WrapAdd(WrapAdd(w, w), 10));
}

constexpr std::string_view kPicA = sample::kPictureA;
// The title and price part that every priced block ends with.
constexpr std::string_view kPricePart = "<div style=\"font-size:14px;font-family:arial;\">";
constexpr std::string_view kTitleLine =
    "<div style=\"line-height:30px; margin-top:5px; color:#666\">自定义标题信息</div>";
// These pieces balance only in sequence: kPrice closes the div opened here, and the first of the
// two closing tags at the end of a block closes the one from kPricePart.
constexpr std::string_view kPriceLine = "<div style=\"font-size:20px; color:#F30\">";
constexpr std::string_view kPrice =
    "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div>";

// The first block of each row is the generator's own: it has no left margin
// and other blanks than the builders' blocks.
std::string FirstPricedBlock(std::string_view w, std::string_view h, std::string_view h55) {
  // The picture keeps the height h while the box around it gets h55: a height of 300 makes a
  // 355-pixel box, with 55 pixels for title and price.
  return Join({"<div style=\"width:", w, "px;height:", h55,
               "px; float:left; overflow:hidden; margin-bottom:10px;\"><a href=\"#\" target=\"_blank\">",
               "<img src=\"", kPicA, "\" width = \"", w, "\" height = \"", h, "\" style=\"border:none\" />",
               "</a>", kPricePart, kTitleLine, kPriceLine, kPrice, "</div></div>"});
}

std::string FirstPictureBlock(std::string_view w, std::string_view h) {
  return Join(
      {"<div style=\"width:", w, "px;height:", h, "px; float:left; overflow:hidden; margin-bottom:10px;\">",
       "<a href=\"#\" target=\"_blank\"><img style=\"border:none\" src=\"", kPicA, "\"  />", "</a></div>"});
}

// The mosaic's parts, appended one after another into its one buffer.
void ColumnOpening(std::string& out, std::string_view x, std::string_view y) {
  // Leaves its div open; BuildMosaic appends the closing tag after the column's cells.
  Append(out, {"<div style=\"width:", x, "px; height:", y, "px; margin-left:10px;float:left\">"});
}

// The tail finishes the style attribute and the opening tag, so it must start with the "px" of the
// height and end with the closing quote and bracket. The same x and y size both the box and its
// picture.
void Cell(std::string& out, std::string_view x, std::string_view y, std::string_view tail,
          std::string_view pic) {
  Append(out, {"<div style=\"width:", x, "px; height:", y, tail, "<a href=\"", sample::kShopAddress,
               "\" target=\"_blank\">", "<img style=\"border:none\"  src=\"", pic, "\" width=\"", x,
               "\" height=\"", y, "\"  alt=\"\"/></a></div>"});
}

}  // namespace

// The index passes blanks, sign and prefix in that order, then digits must fill the rest. The
// magnitude is gathered unsigned and the sign applied last.
std::int32_t StrToInt(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  std::uint32_t value = 0;
  bool hex = false;
  // The prefix comes after the sign, so "-$10" is -16.
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // At least one digit must follow: an empty text, "-" and "$" all end here.
  if (i >= n) Invalid(text);
  if (hex) {
    for (; i < n; ++i) {
      int d = HexDigit(text[i]);
      // Tested before the shift, since a larger value would lose its top four bits. All 32 bits
      // may be used, so "$FFFFFFFF" becomes -1.
      if (d < 0 || value > 0x0FFFFFFFu) Invalid(text);
      value = (value << 4) | static_cast<std::uint32_t>(d);
    }
  } else {
    // Magnitude up to 2^31 for a negative number, 2^31 - 1 otherwise.
    const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    for (; i < n; ++i) {
      char c = text[i];
      if (c < '0' || c > '9') Invalid(text);
      auto d = static_cast<std::uint32_t>(c - '0');
      // Tests the bound without overflowing. For 2147483647 the last step compares 214748364 with
      // (limit - 7) / 10 = 214748364 and passes; a final 8 lowers the right side to 214748363 and
      // fails.
      if (value > (limit - d) / 10) Invalid(text);
      value = value * 10 + d;
    }
  }
  // Negating as unsigned also works for 2^31, which has no positive 32-bit signed form.
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

// The sum is taken unsigned because signed overflow is undefined in C++. For example, 2147483647 +
// 55 gives -2147483594.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Throws EConvertError when the height is not a number; the width is not checked here.
std::string BuildPricedBlock(const std::string& width, const std::string& height) {
  return Join({"<div style=\"width:", width, "px;height:", HeightPlus55(height),
               "px; float:left; overflow:hidden; margin-bottom:10px;margin-left:10px;\"><a href=\"#\" "
               "target=\"_blank\">",
               "<img src=\"", kPicA, "\"  width = \"", width, "\" height = \"", height,
               "\"  style=\"border:none\"  />", "</a>", kPricePart, kTitleLine, kPriceLine, kPrice,
               "</div></div>"});
}

// Takes height before width, the reverse of BuildPricedBlock. Both are strings, so the compiler
// cannot notice swapped arguments.
std::string BuildPictureBlock(const std::string& height, const std::string& width) {
  return Join({"<div style=\"width:", width, "px;height:", height,
               "px; float:left; overflow:hidden; margin-left:10px; margin-bottom:10px;\">",
               "<a href=\"#\" target=\"_blank\">", "<img style=\"border:none\" src=\"", kPicA,
               "\" /></a></div>"});
}

// Needs no sizes: four blocks of 25% without side margins fill one row.
std::string BuildQuarterBlock() {
  return Join(
      {"<div style=\"width:25%;height:265px; float:left; overflow:hidden; margin-bottom:10px; "
       "font-family:Microsoft YaHei; text-align:center\">",
       "<div style=\"font-size:18px;height:30px; color:#000; margin-top:15px;\">自定义标题信息</div>",
       "<div style=\"font-size:14px;height:25px; color:#666\">自定义副标题</div>",
       "<a style=\"text-decoration:none\" href=\"#\" target=\"_blank\">", "<img style=\"border:none\" src=\"",
       sample::kPictureB, "\" alt=\" 190.jpg\"/>", "</a></div>"});
}

// The parts fit only if largeSide is two cells plus the 10-pixel gap. With cells of 190 and a
// large side of 390, the tall cell, the column of two squares (190 + 10 + 190) and the last column
// are all 390 high, and the row is 190 + 10 + 190 + 10 + 390 = 790 wide.
std::string BuildMosaic(const std::string& cellWidth, const std::string& cellHeight,
                        const std::string& largeSide) {
  using namespace sample;
  const std::string& cw = cellWidth;
  const std::string& ch = cellHeight;
  const std::string& ls = largeSide;
  std::string out;
  out.reserve(2048 + 8 * (cw.size() + ch.size() + ls.size()));
  Cell(out, cw, ls, "px; overflow:hidden;float:left\">", kPictureE);
  ColumnOpening(out, cw, ls);
  Cell(out, cw, ch, "px;\">", kPictureF);
  Cell(out, cw, ch, "px; margin-top:10px\">", kPictureF);
  out += "</div>";
  ColumnOpening(out, ls, ls);
  Cell(out, cw, ch, "px; float:left\">", kPictureF);
  Cell(out, cw, ch, "px; float:left; margin-left:10px\">", kPictureF);
  Cell(out, ls, ch, "px; margin-top:10px;float:left\">", kPictureG);
  out += "</div>";
  return out;
}

void CheckRelatedSalesSizes(ComposerState& s) {
  const int style = s.rzrdgrp01;
  // Enable rule first: it holds even when a conversion fails.
  s.cbb1Enabled = style != 2;
  s.edt6Enabled = style != 2 && style != 3;
  try {
    HeightPlus55(s.edt6);  // H first: when both are bad the error names H
    LargeSide(s.cbb1);
  } catch (const EConvertError&) {
    // A stale choice would let "添加" append code that was never generated;
    // with no style chosen both sizes are open again, so the bad one can be
    // corrected at once.
    s.rzrdgrp01 = -1;
    s.cbb1Enabled = true;
    s.edt6Enabled = true;
    throw;
  }
}

// Uses the style argument, not s.rzrdgrp01. Styles 0 and 3 can throw EConvertError; style 1
// inserts both sizes unconverted.
std::string BuildRelatedSales(const ComposerState& s, int style) {
  const std::string& w = s.cbb1;
  const std::string& h = s.edt6;
  std::string out;
  // A row is its first block and three more of about the same size.
  const auto startRow = [&out](std::string first) {
    // The first block's length serves as the estimate for all four; a low estimate costs a
    // reallocation, not correctness.
    out = std::move(first);
    out.reserve(4 * out.size() + 32);
  };
  switch (style) {
    case 0:
      startRow(FirstPricedBlock(w, h, HeightPlus55(h)));
      for (int k = 0; k < 3; ++k) out += BuildPricedBlock(w, h);
      return out;
    case 1:
      startRow(FirstPictureBlock(w, h));
      for (int k = 0; k < 3; ++k) out += BuildPictureBlock(h, w);
      return out;
    case 2:
      startRow(BuildQuarterBlock());
      for (int k = 0; k < 3; ++k) out += BuildQuarterBlock();
      return out;
    // The width is passed for both cell sides, so the small cells are square and edt6 is not read.
    case 3: return BuildMosaic(w, w, LargeSide(w));
    default: throw std::out_of_range("no related-sales style " + std::to_string(style));
  }
}

}  // namespace lanye
