#pragma once
// What the benchmarks share: the median of their samples and the lines in
// which they print a ratio beside its limit.

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lanye::bench {

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline void PrintRatiosTitle() { std::printf("\nRatios (limit in brackets):\n"); }

inline void PrintRatio(const std::string& what, double ratio, double limit) {
  std::printf("  %-58s %8.2f  [%g] %s\n", what.c_str(), ratio, limit, ratio <= limit ? "ok" : "OVER");
}

// A ratio whose measurements did not run (filtered out, or failed).
inline void PrintMissingRatio(const std::string& what, double limit) {
  std::printf("  %-58s %8s  [%g]\n", what.c_str(), "n/a", limit);
}

// The ratio of the medians named `a` and `b`; none where either did not run.
inline std::optional<double> RatioOf(const std::map<std::string, double>& medians, const std::string& a,
                                     const std::string& b) {
  const auto ia = medians.find(a);
  const auto ib = medians.find(b);
  if (ia == medians.end() || ib == medians.end() || ib->second <= 0) return std::nullopt;
  return ia->second / ib->second;
}

inline void PrintRatioOf(const std::map<std::string, double>& medians, const std::string& what,
                         const std::string& a, const std::string& b, double limit) {
  if (const auto ratio = RatioOf(medians, a, b)) {
    PrintRatio(what, *ratio, limit);
  } else {
    PrintMissingRatio(what, limit);
  }
}

}  // namespace lanye::bench
