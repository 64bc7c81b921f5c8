/*
 * Finds the last backslash in a GBK path through FindText, so that a trail byte equal to "\"
 * inside a two-byte character is not taken as a separator.
 */
#include "common/text/backslash.h"

#include "common/text/gbk_text.h"

// Each hit's position less one is kept as the byte index and the search resumes after it, so last
// ends at the final hit, or npos when none is found.
std::size_t LastBackslash(std::string_view path) {
  std::size_t last = std::string_view::npos;
  for (int at = FindText(path, "\\"); at != -1; at = FindText(path, "\\", at + 1)) {
    last = static_cast<std::size_t>(at - 1);
  }
  return last;
}

// An empty path gives false; for "C:\\d\\", 5 bytes long, the last backslash sits at 4, the final
// byte, so it gives true.
bool EndsWithBackslash(std::string_view path) {
  return !path.empty() && LastBackslash(path) == path.size() - 1;
}
