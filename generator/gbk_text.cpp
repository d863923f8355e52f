#include "gbk_text.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace lanye {
namespace {

// The code page is read from the C library's iconv once and kept as two
// tables, so converting a whole page costs no more than a copy or two.
class GbkTables {
 public:
  static const GbkTables& Get() {
    static const GbkTables tables;
    return tables;
  }
  // Code point of the two-byte sequence lead, trail; 0 if there is none.
  std::uint16_t Decode(unsigned char lead, unsigned char trail) const {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail > 0xFE) return 0;
    return decode_[(lead - 0x81) * kTrails + (trail - 0x40)];
  }
  // Code point of a single byte at or above 0x80; 0 if it is a lead byte or unused.
  std::uint16_t DecodeSingle(unsigned char b) const { return single_[b - 0x80]; }
  // GBK bytes of a code point below 0x10000: 0 none, < 0x100 one byte, else two.
  std::uint16_t Encode(std::uint32_t cp) const { return cp < 0x10000 ? (*encode_)[cp] : 0; }

 private:
  static constexpr int kLeads = 0xFE - 0x81 + 1;
  static constexpr int kTrails = 0xFE - 0x40 + 1;

  GbkTables() : encode_(std::make_unique<std::array<std::uint16_t, 0x10000>>()) {
    encode_->fill(0);
    iconv_t cd = iconv_open("UTF-16LE", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no GBK");
    auto one = [cd](const char* bytes, std::size_t n) -> std::uint16_t {
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      char out[8];
      char* in = const_cast<char*>(bytes);
      char* o = out;
      std::size_t inLeft = n, outLeft = sizeof out;
      if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
          o - out != 2)
        return 0;
      return static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) |
                                        static_cast<unsigned char>(out[1]) << 8);
    };
    for (int b = 0x80; b <= 0xFF; ++b) {
      const char c = static_cast<char>(b);
      single_[b - 0x80] = one(&c, 1);
    }
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        const char seq[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        std::uint16_t cp = one(seq, 2);
        decode_[(lead - 0x81) * kTrails + (trail - 0x40)] = cp;
        if (cp >= 0x80 && (*encode_)[cp] == 0)
          (*encode_)[cp] = static_cast<std::uint16_t>(lead << 8 | trail);
      }
    }
    for (int b = 0x80; b <= 0xFF; ++b) {
      std::uint16_t cp = single_[b - 0x80];
      if (cp >= 0x80 && (*encode_)[cp] == 0) (*encode_)[cp] = static_cast<std::uint16_t>(b);
    }
    iconv_close(cd);
  }

  std::array<std::uint16_t, kLeads * kTrails> decode_{};
  std::array<std::uint16_t, 0x80> single_{};
  std::unique_ptr<std::array<std::uint16_t, 0x10000>> encode_;
};

// Length and code point of the UTF-8 sequence at p, or 0 if it is not one.
std::size_t DecodeUtf8(const unsigned char* p, std::size_t n, std::uint32_t& cp) {
  unsigned char c = p[0];
  std::size_t len;
  std::uint32_t min;
  if (c < 0x80) { cp = c; return 1; }
  if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
  else return 0;
  if (n < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  const GbkTables& t = GbkTables::Get();
  std::string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  std::size_t left = utf8.size();
  while (left > 0) {
    if (*p < 0x80) {
      std::size_t run = 1;
      while (run < left && p[run] < 0x80) ++run;
      out.append(reinterpret_cast<const char*>(p), run);
      p += run;
      left -= run;
      continue;
    }
    std::uint32_t cp = 0;
    std::size_t len = DecodeUtf8(p, left, cp);
    if (len == 0) {
      cp = 0xFFFD;
      len = 1;
    }
    std::uint16_t g = len == 1 && cp == 0xFFFD ? 0 : t.Encode(cp);
    if (g >= 0x100) {
      out += static_cast<char>(g >> 8);
      out += static_cast<char>(g & 0xFF);
    } else if (g != 0) {
      out += static_cast<char>(g);
    } else {
      out += "&#" + std::to_string(cp) + ";";
    }
    p += len;
    left -= len;
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  if (IsAscii(gbk)) return std::string(gbk);
  const GbkTables& t = GbkTables::Get();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  const auto* p = reinterpret_cast<const unsigned char*>(gbk.data());
  const auto* end = p + gbk.size();
  while (p < end) {
    if (*p < 0x80) {
      const auto* q = p + 1;
      while (q < end && *q < 0x80) ++q;
      out.append(reinterpret_cast<const char*>(p), static_cast<std::size_t>(q - p));
      p = q;
      continue;
    }
    if (p + 1 < end) {
      if (std::uint16_t cp = t.Decode(p[0], p[1])) {
        AppendUtf8(out, cp);
        p += 2;
        continue;
      }
    }
    std::uint16_t cp = t.DecodeSingle(*p);
    AppendUtf8(out, cp ? cp : 0xFFFD);
    ++p;
  }
  return out;
}

}  // namespace lanye
