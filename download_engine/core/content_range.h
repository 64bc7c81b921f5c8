// Reading the Content-Range header of a partial response ("bytes FIRST-LAST/TOTAL") or of
// an unsatisfiable range ("bytes */TOTAL").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace transfer {

struct ContentRange {
  std::int64_t first = 0;
  std::int64_t last = 0;
  std::int64_t total = -1;  // -1 for "*" (size unknown to the server)
};

// The range, or nothing when the text is not a well-formed byte range.
std::optional<ContentRange> ParseContentRange(std::string_view text);

// The size stated by the Content-Range of a 416 answer ("bytes */TOTAL"), or nothing.
std::optional<std::int64_t> ParseUnsatisfiedRange(std::string_view text);

}  // namespace transfer
