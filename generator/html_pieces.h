#pragma once
// Module code is specified as pieces that follow one another with nothing
// between them; every text the generators build is joined here, one piece
// per element, so the code reads piece for piece like its description.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace lanye {

inline void Append(std::string& out, std::span<const std::string_view> pieces) {
  std::size_t size = out.size();
  for (std::string_view p : pieces) size += p.size();
  out.reserve(size);
  for (std::string_view p : pieces) out.append(p);
}

inline void Append(std::string& out, std::initializer_list<std::string_view> pieces) {
  Append(out, std::span<const std::string_view>(pieces.begin(), pieces.size()));
}

inline std::string Join(std::span<const std::string_view> pieces) {
  std::string out;
  Append(out, pieces);
  return out;
}

inline std::string Join(std::initializer_list<std::string_view> pieces) {
  return Join(std::span<const std::string_view>(pieces.begin(), pieces.size()));
}

}  // namespace lanye
