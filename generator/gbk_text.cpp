#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>

namespace lanye {
namespace {

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Iconv() { iconv_close(cd_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts as much as it can; returns the errno that stopped it (0 at end).
  int Convert(const char*& in, std::size_t& inLeft, std::string& out) {
    char buf[4096];
    while (inLeft > 0) {
      char* o = buf;
      std::size_t oLeft = sizeof buf;
      std::size_t r = iconv(cd_, const_cast<char**>(&in), &inLeft, &o, &oLeft);
      out.append(buf, static_cast<std::size_t>(o - buf));
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) return errno;
    }
    return 0;
  }

  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

 private:
  iconv_t cd_;
};

// Length and code point of the UTF-8 sequence at p, or 0 if it is not one.
std::size_t DecodeUtf8(const unsigned char* p, std::size_t n, std::uint32_t& cp) {
  if (n == 0) return 0;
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

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  // Fast path: pure ASCII needs no conversion at all.
  bool ascii = true;
  for (unsigned char c : utf8)
    if (c >= 0x80) { ascii = false; break; }
  if (ascii) return std::string(utf8);

  static thread_local Iconv cv("GBK", "UTF-8");
  cv.Reset();
  std::string out;
  out.reserve(utf8.size());
  const char* in = utf8.data();
  std::size_t left = utf8.size();
  while (left > 0) {
    int err = cv.Convert(in, left, out);
    if (err == 0) break;
    // EILSEQ: no GBK form, or not UTF-8; EINVAL: a cut-off sequence at the end.
    std::uint32_t cp = 0;
    std::size_t len = DecodeUtf8(reinterpret_cast<const unsigned char*>(in), left, cp);
    if (len == 0) { cp = 0xFFFD; len = 1; }
    out += "&#" + std::to_string(cp) + ";";
    in += len;
    left -= len;
    cv.Reset();
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  bool ascii = true;
  for (unsigned char c : gbk)
    if (c >= 0x80) { ascii = false; break; }
  if (ascii) return std::string(gbk);

  static thread_local Iconv cv("UTF-8", "GBK");
  cv.Reset();
  std::string out;
  out.reserve(gbk.size() + gbk.size() / 2);
  const char* in = gbk.data();
  std::size_t left = gbk.size();
  while (left > 0) {
    int err = cv.Convert(in, left, out);
    if (err == 0) break;
    out += "\xEF\xBF\xBD";
    ++in;
    --left;
    cv.Reset();
  }
  return out;
}

}  // namespace lanye
