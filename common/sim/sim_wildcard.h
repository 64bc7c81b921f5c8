// Matching a file name against a FindFirstFileA pattern as Windows does: "*" and "?" with the
// old DOS rules ("*.*" matches every name, "*." the names without an extension, a "?" before a
// "." or at the end may match nothing), letters compared without regard to ASCII case.
#pragma once

#include <string_view>

namespace sim::internal {

// Both texts in UTF-8.
bool MatchesPattern(std::string_view pattern, std::string_view name);

}  // namespace sim::internal
