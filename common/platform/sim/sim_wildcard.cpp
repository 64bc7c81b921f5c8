#include "common/platform/sim/sim_wildcard.h"

#include <cstddef>

namespace sim::internal {
namespace {

// Code points above Unicode's range stand for the DOS forms of the wildcards.
constexpr char32_t kStar = 0x110000;     // "*": any run of characters
constexpr char32_t kDosStar = 0x110001;  // "*" before ".": any run up to the name's last "."
constexpr char32_t kDosQm = 0x110002;    // "?": one character, or none before "." or the end
constexpr char32_t kDosDot = 0x110003;   // "." before a wildcard or the end: "." or the end

std::vector<char32_t> CodePoints(std::string_view utf8) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t point = extra == 0 ? lead : (lead & (0x3F >> extra));
    for (int k = 1; k <= extra && i + k < utf8.size(); ++k) {
      point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    points.push_back(point);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return points;
}

std::vector<char32_t> DosPattern(std::string_view pattern) {
  std::vector<char32_t> points = CodePoints(pattern);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const char32_t next = i + 1 < points.size() ? points[i + 1] : 0;
    if (points[i] == U'?') {
      points[i] = kDosQm;
    } else if (points[i] == U'*') {
      points[i] = next == U'.' ? kDosStar : kStar;
    } else if (points[i] == U'.' && (next == 0 || next == U'?' || next == U'*')) {
      points[i] = kDosDot;
    }
  }
  return points;
}

char32_t Folded(char32_t c) {
  return (c >= U'A' && c <= U'Z') ? c - U'A' + U'a' : c;
}

class Matcher {
 public:
  Matcher(const std::vector<char32_t>& pattern, std::vector<char32_t> name)
      : pattern_(pattern), name_(std::move(name)) {}

  bool Match(std::size_t p, std::size_t n) const {
    if (p == pattern_.size()) return n == name_.size();
    switch (pattern_[p]) {
      case kStar: return MatchRun(p, n, name_.size());
      case kDosStar: return MatchRun(p, n, DosStarLimit(n));
      case kDosQm: return MatchDosQm(p, n);
      case kDosDot:
        if (n == name_.size()) return Match(p + 1, n);
        return name_[n] == U'.' && Match(p + 1, n + 1);
      default: return n < name_.size() && Folded(pattern_[p]) == Folded(name_[n]) && Match(p + 1, n + 1);
    }
  }

 private:
  // The wildcard at p takes name_[n, k) for some k up to limit.
  bool MatchRun(std::size_t p, std::size_t n, std::size_t limit) const {
    for (std::size_t k = n; k <= limit; ++k) {
      if (Match(p + 1, k)) return true;
    }
    return false;
  }

  // The DOS star does not run past the name's last ".".
  std::size_t DosStarLimit(std::size_t n) const {
    for (std::size_t k = name_.size(); k > n; --k) {
      if (name_[k - 1] == U'.') return k - 1;
    }
    return name_.size();
  }

  bool MatchDosQm(std::size_t p, std::size_t n) const {
    if (n < name_.size() && name_[n] != U'.') return Match(p + 1, n + 1);
    while (p < pattern_.size() && pattern_[p] == kDosQm) ++p;
    return Match(p, n);
  }

  const std::vector<char32_t>& pattern_;
  std::vector<char32_t> name_;
};

}  // namespace

WildcardPattern::WildcardPattern(std::string_view pattern)
    : points_(DosPattern(pattern)), every_name_(pattern == "*" || pattern == "*.*") {}

bool WildcardPattern::Matches(std::string_view name) const {
  return every_name_ || Matcher(points_, CodePoints(name)).Match(0, 0);
}

}  // namespace sim::internal
