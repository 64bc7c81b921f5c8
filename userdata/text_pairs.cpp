/*
 * Rewrites text by replacing each of five search texts in order, each pass feeding the next, with
 * all passes sharing one start position, count and case setting.
 */
#include "userdata/text_pairs.h"

#include "common/text/gbk_text.h"

std::string ReplaceTextPairs(std::string_view text, const TextPairsOptions& options,
                             const std::array<std::pair<std::string_view, std::string_view>, 5>& pairs) {
  // A start of 0 is treated as 1, the first position.
  const int start = options.start == 0 ? 1 : options.start;
  std::string result(text);
  for (const auto& [search, replacement] : pairs) {
    result = ReplaceSubText(result, search, replacement, start, options.count, options.case_sensitive);
  }
  return result;
}

std::string ReplaceTextPairs(std::string_view text, std::string_view search, std::string_view replacement) {
  return ReplaceTextPairs(text, TextPairsOptions{}, {{{search, replacement}}});
}
