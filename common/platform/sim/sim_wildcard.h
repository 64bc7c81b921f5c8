// Matching a file name against a FindFirstFileA pattern as Windows does: "*" and "?" with the
// old DOS rules ("*.*" matches every name, "*." the names without an extension, a "?" before a
// "." or at the end may match nothing), letters compared without regard to ASCII case.
#pragma once

#include <string_view>
#include <vector>

namespace sim::internal {

// A pattern read once and matched against any number of names; both in UTF-8.
class WildcardPattern {
 public:
  explicit WildcardPattern(std::string_view pattern);
  bool Matches(std::string_view name) const;

 private:
  std::vector<char32_t> points_;  // the pattern's characters, wildcards in their DOS forms
  bool every_name_ = false;       // "*" and "*.*", which match every name, need no matching
};

}  // namespace sim::internal
