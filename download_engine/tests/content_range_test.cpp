#include "download_engine/core/content_range.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"

namespace transfer {
namespace {

struct RangeCase {
  const char* name;
  const char* text;
  // Inclusive byte positions; total is -1 where the header gives * for an unknown length.
  std::int64_t first, last, total;
};

class WellFormedContentRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(WellFormedContentRange, IsRead) {
  const RangeCase& test = GetParam();
  const auto range = ParseContentRange(test.text);
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->first, test.first);
  EXPECT_EQ(range->last, test.last);
  EXPECT_EQ(range->total, test.total);
}

// LaterPart is the last two MiB of a 3 MiB body: 1048576 to 3145727 out of 3145728.
INSTANTIATE_TEST_SUITE_P(Ranges, WellFormedContentRange,
                         ::testing::Values(RangeCase{"WholeBody", "bytes 0-99/100", 0, 99, 100},
                                           RangeCase{"LaterPart", "bytes 1048576-3145727/3145728", 1048576,
                                                     3145727, 3145728},
                                           RangeCase{"UnknownTotal", "bytes 5-5/*", 5, 5, -1}),
                         RowName());

using RangeText = NamedValue<const char*>;

class MalformedContentRange : public ::testing::TestWithParam<RangeText> {};

TEST_P(MalformedContentRange, IsRefused) {
  EXPECT_FALSE(ParseContentRange(GetParam().value).has_value());
}

// Refused texts include a last position equal to the total, because last must lie below the total,
// a first after the last, and anything after the total.
INSTANTIATE_TEST_SUITE_P(Ranges, MalformedContentRange,
                         ::testing::Values(RangeText{"Empty", ""}, RangeText{"Unsatisfied", "bytes */100"},
                                           RangeText{"LastBeforeFirst", "bytes 10-5/100"},
                                           RangeText{"LastAtTheTotal", "bytes 0-99/99"},
                                           RangeText{"TrailingText", "bytes 0-99/100x"},
                                           RangeText{"OtherUnit", "items 0-9/10"},
                                           RangeText{"NegativeFirst", "bytes -1-5/10"},
                                           RangeText{"NoLast", "bytes 0-/10"}),
                         RowName());

// An unsatisfiable range carries only the full size, which is returned as the value.
TEST(ContentRangeTest, ReadsTheSizeOfAnUnsatisfiableRange) {
  EXPECT_EQ(ParseUnsatisfiedRange("bytes */3145728"), 3145728);
}

class MalformedUnsatisfiedRange : public ::testing::TestWithParam<RangeText> {};

TEST_P(MalformedUnsatisfiedRange, IsRefused) {
  EXPECT_FALSE(ParseUnsatisfiedRange(GetParam().value).has_value()) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Ranges, MalformedUnsatisfiedRange,
                         ::testing::Values(RangeText{"Empty", ""}, RangeText{"NoTotal", "bytes */"},
                                           RangeText{"UnknownTotal", "bytes */*"},
                                           RangeText{"SatisfiedRange", "bytes 0-1/2"},
                                           RangeText{"TrailingText", "bytes */12x"},
                                           RangeText{"NegativeTotal", "bytes */-1"}),
                         RowName());

}  // namespace
}  // namespace transfer
