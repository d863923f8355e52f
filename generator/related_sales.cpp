#include "related_sales.h"

#include <initializer_list>

#include "composer_state.h"
#include "errors.h"
#include "generators.h"
#include "sample_addresses.h"

namespace lanye {
namespace {

[[noreturn]] void Invalid(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Dec(std::int32_t v) { return std::to_string(v); }

// Pieces are appended one after another with nothing between them; the
// generator appends every block into one buffer so that a run costs little
// more than a copy of its output.
void Put(std::string& out, std::initializer_list<std::string_view> pieces) {
  for (std::string_view p : pieces) out.append(p);
}

constexpr std::string_view kPicA = sample::kPictureA;
constexpr std::string_view kTitleAndPrice =
    "<div style=\"font-size:14px;font-family:arial;\">"
    "<div style=\"line-height:30px; margin-top:5px; color:#666\">自定义标题信息</div>"
    "<div style=\"font-size:20px; color:#F30\">"
    "<span style=\"font-size:12px;font-family:Microsoft YaHei\">￥</span>59.00</div>";

void PutFirstPricedBlock(std::string& out, std::string_view w, std::string_view h,
                         std::string_view h55) {
  Put(out, {"<div style=\"width:", w, "px;height:", h55,
            "px; float:left; overflow:hidden; margin-bottom:10px;\"><a href=\"#\" target=\"_blank\">",
            "<img src=\"", kPicA, "\" width = \"", w, "\" height = \"", h,
            "\" style=\"border:none\" />", "</a>", kTitleAndPrice, "</div></div>"});
}

void PutPricedBlock(std::string& out, std::string_view w, std::string_view h, std::string_view h55) {
  Put(out, {"<div style=\"width:", w, "px;height:", h55,
            "px; float:left; overflow:hidden; margin-bottom:10px;margin-left:10px;\">"
            "<a href=\"#\" target=\"_blank\">",
            "<img src=\"", kPicA, "\"  width = \"", w, "\" height = \"", h,
            "\"  style=\"border:none\"  />", "</a>", kTitleAndPrice, "</div></div>"});
}

void PutFirstPictureBlock(std::string& out, std::string_view w, std::string_view h) {
  Put(out, {"<div style=\"width:", w, "px;height:", h,
            "px; float:left; overflow:hidden; margin-bottom:10px;\">",
            "<a href=\"#\" target=\"_blank\"><img style=\"border:none\" src=\"", kPicA,
            "\"  />", "</a></div>"});
}

void PutPictureBlock(std::string& out, std::string_view h, std::string_view w) {
  Put(out, {"<div style=\"width:", w, "px;height:", h,
            "px; float:left; overflow:hidden; margin-left:10px; margin-bottom:10px;\">",
            "<a href=\"#\" target=\"_blank\">", "<img style=\"border:none\" src=\"", kPicA,
            "\" /></a></div>"});
}

void PutQuarterBlock(std::string& out) {
  Put(out, {"<div style=\"width:25%;height:265px; float:left; overflow:hidden; margin-bottom:10px; "
            "font-family:Microsoft YaHei; text-align:center\">",
            "<div style=\"font-size:18px;height:30px; color:#000; margin-top:15px;\">自定义标题信息</div>",
            "<div style=\"font-size:14px;height:25px; color:#666\">自定义副标题</div>",
            "<a style=\"text-decoration:none\" href=\"#\" target=\"_blank\">",
            "<img style=\"border:none\" src=\"", sample::kPictureB, "\" alt=\" 190.jpg\"/>",
            "</a></div>"});
}

void PutColumnOpening(std::string& out, std::string_view x, std::string_view y) {
  Put(out, {"<div style=\"width:", x, "px; height:", y, "px; margin-left:10px;float:left\">"});
}

void PutCell(std::string& out, std::string_view x, std::string_view y, std::string_view tail,
             std::string_view pic) {
  Put(out, {"<div style=\"width:", x, "px; height:", y, tail, "<a href=\"", sample::kShopAddress,
            "\" target=\"_blank\">", "<img style=\"border:none\"  src=\"", pic, "\" width=\"", x,
            "\" height=\"", y, "\"  alt=\"\"/></a></div>"});
}

void PutMosaic(std::string& out, std::string_view cellWidth, std::string_view cellHeight,
               std::string_view largeSide) {
  using namespace sample;
  PutCell(out, cellWidth, largeSide, "px; overflow:hidden;float:left\">", kPictureE);
  PutColumnOpening(out, cellWidth, largeSide);
  PutCell(out, cellWidth, cellHeight, "px;\">", kPictureF);
  PutCell(out, cellWidth, cellHeight, "px; margin-top:10px\">", kPictureF);
  out += "</div>";
  PutColumnOpening(out, largeSide, largeSide);
  PutCell(out, cellWidth, cellHeight, "px; float:left\">", kPictureF);
  PutCell(out, cellWidth, cellHeight, "px; float:left; margin-left:10px\">", kPictureF);
  PutCell(out, largeSide, cellHeight, "px; margin-top:10px;float:left\">", kPictureG);
  out += "</div>";
}

}  // namespace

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
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) Invalid(text);
  if (hex) {
    for (; i < n; ++i) {
      int d = HexDigit(text[i]);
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
      if (value > (limit - d) / 10) Invalid(text);
      value = value * 10 + d;
    }
  }
  if (negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

std::string BuildPricedBlock(const std::string& width, const std::string& height) {
  std::string out;
  PutPricedBlock(out, width, height, Dec(WrapAdd(StrToInt(height), 55)));
  return out;
}

std::string BuildPictureBlock(const std::string& height, const std::string& width) {
  std::string out;
  PutPictureBlock(out, height, width);
  return out;
}

std::string BuildQuarterBlock() {
  std::string out;
  PutQuarterBlock(out);
  return out;
}

std::string BuildMosaic(const std::string& cellWidth, const std::string& cellHeight,
                        const std::string& largeSide) {
  std::string out;
  PutMosaic(out, cellWidth, cellHeight, largeSide);
  return out;
}

void GenerateRelatedSales(ComposerState& s) {
  const int style = s.rzrdgrp01;
  // Enable rule first: it holds even when the conversion below fails.
  s.cbb1Enabled = style != 2;
  s.edt6Enabled = style != 2 && style != 3;

  const std::string& w = s.cbb1;
  const std::string& h = s.edt6;
  std::string h55;
  std::string w2;
  try {
    h55 = Dec(WrapAdd(StrToInt(h), 55));
    std::int32_t wn = StrToInt(w);
    w2 = Dec(WrapAdd(WrapAdd(wn, wn), 10));
  } catch (const EConvertError&) {
    // A stale choice would let "添加" append code that was never generated.
    s.rzrdgrp01 = -1;
    throw;
  }

  std::string out;
  out.reserve(4096 + 8 * (w.size() + h.size() + w2.size()));
  switch (style) {
    case 0:
      // Every priced block shares the H55 converted above.
      PutFirstPricedBlock(out, w, h, h55);
      for (int k = 0; k < 3; ++k) PutPricedBlock(out, w, h, h55);
      break;
    case 1:
      PutFirstPictureBlock(out, w, h);
      for (int k = 0; k < 3; ++k) PutPictureBlock(out, h, w);
      break;
    case 2:
      for (int k = 0; k < 4; ++k) PutQuarterBlock(out);
      break;
    case 3:
      PutMosaic(out, w, w, w2);
      break;
    default:
      return;  // no style chosen: the code field keeps its text
  }
  s.edt01 = std::move(out);
}

}  // namespace lanye
