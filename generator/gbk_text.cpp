#include "generator/gbk_text.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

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
  // Whether a pair that Decode knows is the form Encode gives its code point.
  bool Canonical(unsigned char lead, unsigned char trail) const {
    const int i = (lead - 0x81) * kTrails + (trail - 0x40);
    return canonical_[static_cast<std::size_t>(i >> 3)] >> (i & 7) & 1;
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
        if (cp >= 0x80 && (*encode_)[cp] == 0) (*encode_)[cp] = static_cast<std::uint16_t>(lead << 8 | trail);
      }
    }
    for (int b = 0x80; b <= 0xFF; ++b) {
      std::uint16_t cp = single_[b - 0x80];
      if (cp >= 0x80 && (*encode_)[cp] == 0) (*encode_)[cp] = static_cast<std::uint16_t>(b);
    }
    iconv_close(cd);
    for (int i = 0; i < kLeads * kTrails; ++i) {
      const std::uint16_t cp = decode_[static_cast<std::size_t>(i)];
      const int pair = (0x81 + i / kTrails) << 8 | (0x40 + i % kTrails);
      if (cp != 0 && (*encode_)[cp] == pair)
        canonical_[static_cast<std::size_t>(i >> 3)] |= static_cast<std::uint8_t>(1u << (i & 7));
    }
  }

  std::array<std::uint16_t, kLeads * kTrails> decode_{};
  std::array<std::uint8_t, (kLeads * kTrails + 7) / 8> canonical_{};
  std::array<std::uint16_t, 0x80> single_{};
  std::unique_ptr<std::array<std::uint16_t, 0x10000>> encode_;
};

// Length and code point of the UTF-8 sequence at p, or 0 if it is not one.
inline std::size_t DecodeUtf8(const unsigned char* p, std::size_t n, std::uint32_t& cp) {
  unsigned char c = p[0];
  std::size_t len;
  std::uint32_t min;
  if (c < 0x80) {
    cp = c;
    return 1;
  }
  if ((c & 0xE0) == 0xC0) {
    len = 2;
    cp = c & 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    len = 3;
    cp = c & 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    len = 4;
    cp = c & 0x07;
    min = 0x10000;
  } else
    return 0;
  if (n < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Writes the UTF-8 form of cp (below 0x10000) at o; returns the end.
inline char* PutUtf8(char* o, std::uint32_t cp) {
  if (cp < 0x80) {
    *o++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *o++ = static_cast<char>(0xC0 | cp >> 6);
    *o++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *o++ = static_cast<char>(0xE0 | cp >> 12);
    *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *o++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return o;
}

// The end of the run of ASCII bytes that starts at p, eight bytes a step.
inline const unsigned char* AsciiRunEnd(const unsigned char* p, const unsigned char* end) {
  while (end - p >= 8) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if (const std::uint64_t high = v & 0x8080808080808080u) {
      // Where the first byte in memory is the lowest, its bit tells which.
      if constexpr (std::endian::native == std::endian::little) return p + std::countr_zero(high) / 8;
      break;
    }
    p += 8;
  }
  while (p < end && *p < 0x80) ++p;
  return p;
}

// Copies the run of ASCII bytes at p, unchanged in both forms; false when
// p starts no such run.
inline bool CopyAsciiRun(const unsigned char*& p, const unsigned char* end, char*& o) {
  if (*p >= 0x80) return false;
  const unsigned char* q = AsciiRunEnd(p, end);
  std::memcpy(o, p, static_cast<std::size_t>(q - p));
  o += q - p;
  p = q;
  return true;
}

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Both conversions write through a pointer into a string made large enough
// beforehand and cut to size at the end: page-sized texts pass in one go.
class Output {
 public:
  explicit Output(std::size_t size) : text_(size, '\0'), at_(text_.data()) {}
  char*& at() { return at_; }
  // Makes room for `more` bytes after the ones written.
  void Reserve(std::size_t more) {
    const std::size_t used = Used();
    if (text_.size() - used < more) text_.resize(used + more);
    at_ = text_.data() + used;
  }
  std::string Take() && {
    text_.resize(Used());
    return std::move(text_);
  }

 private:
  std::size_t Used() const { return static_cast<std::size_t>(at_ - text_.data()); }
  std::string text_;
  char* at_;
};

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  const unsigned char* p = Bytes(utf8);
  const unsigned char* const end = p + utf8.size();
  if (AsciiRunEnd(p, end) == end) return std::string(utf8);
  const GbkTables& t = GbkTables::Get();
  // A character takes no more bytes in GBK than in UTF-8, except a character
  // reference; the room left always covers the input left.
  Output out(utf8.size());
  char*& o = out.at();
  while (p < end) {
    if (CopyAsciiRun(p, end, o)) continue;
    std::uint32_t cp = 0;
    std::size_t len = DecodeUtf8(p, static_cast<std::size_t>(end - p), cp);
    std::uint16_t g = 0;
    if (len == 0) {
      cp = 0xFFFD;
      len = 1;
    } else {
      g = t.Encode(cp);
    }
    p += len;
    if (g >= 0x100) {
      *o++ = static_cast<char>(g >> 8);
      *o++ = static_cast<char>(g & 0xFF);
    } else if (g != 0) {
      *o++ = static_cast<char>(g);
    } else {
      const std::string ref = "&#" + std::to_string(cp) + ";";
      out.Reserve(ref.size() + static_cast<std::size_t>(end - p));
      std::memcpy(o, ref.data(), ref.size());
      o += ref.size();
    }
  }
  return std::move(out).Take();
}

std::string GbkToUtf8(std::string_view gbk, bool& exact) {
  exact = true;
  const unsigned char* p = Bytes(gbk);
  const unsigned char* const end = p + gbk.size();
  if (AsciiRunEnd(p, end) == end) return std::string(gbk);
  const GbkTables& t = GbkTables::Get();
  // Two bytes become at most three; the room left always covers one and a
  // half times the input left, and a lone byte makes sure of it first.
  const auto room = [](std::size_t left) { return left + left / 2 + 3; };
  Output out(room(gbk.size()));
  char*& o = out.at();
  while (p < end) {
    if (CopyAsciiRun(p, end, o)) continue;
    if (end - p >= 2) {
      if (std::uint16_t cp = t.Decode(p[0], p[1])) {
        // A character with two GBK forms comes back in the first one only.
        exact = exact && t.Canonical(p[0], p[1]);
        o = PutUtf8(o, cp);
        p += 2;
        continue;
      }
    }
    std::uint16_t cp = t.DecodeSingle(*p);
    exact = exact && cp != 0 && t.Encode(cp) == *p;
    ++p;
    out.Reserve(room(static_cast<std::size_t>(end - p)) + 3);
    o = PutUtf8(o, cp ? cp : 0xFFFD);
  }
  return std::move(out).Take();
}

std::string GbkToUtf8(std::string_view gbk) {
  bool exact;
  return GbkToUtf8(gbk, exact);
}

}  // namespace lanye
