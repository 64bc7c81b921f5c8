/*
 * Checks ParseContentRange and ParseUnsatisfiedRange against tables of texts. Each well-formed
 * "bytes first-last/total" must give its three numbers, with a "*" total giving -1, and each
 * malformed text must give no value.
 */
#include "outside/engine/core/content_range.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

TEST(ContentRangeTest, ReadsWellFormedRanges) {
  const struct {
    const char* text;
    std::int64_t first, last, total;
  } cases[] = {
      {"bytes 0-99/100", 0, 99, 100},
      {"bytes 1048576-3145727/3145728", 1048576, 3145727, 3145728},
      {"bytes 5-5/*", 5, 5, -1},
  };
  for (const auto& test : cases) {
    const auto range = ParseContentRange(test.text);
    ASSERT_TRUE(range.has_value()) << test.text;
    EXPECT_EQ(range->first, test.first) << test.text;
    EXPECT_EQ(range->last, test.last) << test.text;
    EXPECT_EQ(range->total, test.total) << test.text;
  }
}

TEST(ContentRangeTest, RefusesAnythingElse) {
  // The refused texts are an empty string, a missing first-last pair, last before first, last not
  // below the total (0-99 of 99), trailing junk, another unit, a negative first and a missing
  // last.
  for (const char* text : {"", "bytes */100", "bytes 10-5/100", "bytes 0-99/99", "bytes 0-99/100x",
                           "items 0-9/10", "bytes -1-5/10", "bytes 0-/10"}) {
    EXPECT_FALSE(ParseContentRange(text).has_value()) << text;
  }
}

TEST(ContentRangeTest, ReadsTheSizeOfAnUnsatisfiableRange) {
  EXPECT_EQ(ParseUnsatisfiedRange("bytes */3145728"), 3145728);
  for (const char* text : {"", "bytes */", "bytes */*", "bytes 0-1/2", "bytes */12x", "bytes */-1"}) {
    EXPECT_FALSE(ParseUnsatisfiedRange(text).has_value()) << text;
  }
}

}  // namespace
}  // namespace transfer
