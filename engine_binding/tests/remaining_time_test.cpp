/*
 * Checks engine::RemainingTimeText, which divides the bytes left by the speed and joins hours,
 * minutes and seconds with GBK full-width colons.
 */
#include "engine_binding/remaining_time.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

struct RemainingCase {
  const char* name;
  std::int64_t total_size;
  std::int64_t downloaded;
  std::int32_t speed;
  const char* utf8_text;
};

// Worked example: 3725 seconds is 1 hour, 2 minutes and 5 seconds. Division truncates toward zero,
// so 10/3 gives 3, and 0 − 3725 gives -1, -2 and -5. A zero speed gives zeros. Seconds keep their
// low 32 bits, so 2^32 + 5 gives 5 and 2^32 − 1 gives -1.
const RemainingCase kRemainingCases[] = {
    {"an hour two minutes and five seconds", 3725, 0, 1, "1：2：5"},
    {"under a minute", 59, 0, 1, "0：0：59"},
    {"a hundred hours", 360000, 0, 1, "100：0：0"},  // hours have no upper bound
    {"bytes over speed", 7450, 0, 2, "1：2：5"},
    {"seconds cut toward zero", 10, 0, 3, "0：0：3"},
    {"more downloaded than the total", 0, 3725, 1, "-1：-2：-5"},
    {"no speed yet", 1000, 10, 0, "0：0：0"},
    {"nothing left and no speed", 5, 5, 0, "0：0：0"},
    {"seconds beyond 32 bits", 4294967296LL + 5, 0, 1, "0：0：5"},  // seconds keep their low 32 bits
    {"seconds at 32 bits", 4294967295LL, 0, 1, "0：0：-1"},
};

class RemainingTimeTest : public ::testing::TestWithParam<RemainingCase> {};

TEST_P(RemainingTimeTest, HoursMinutesAndSecondsJoinedByFullWidthColons) {
  const RemainingCase& c = GetParam();
  EXPECT_EQ(engine::RemainingTimeText(c.total_size, c.downloaded, c.speed), Gbk(c.utf8_text))
      << c.total_size << " " << c.downloaded << " " << c.speed;
}

INSTANTIATE_TEST_SUITE_P(Amounts, RemainingTimeTest, ::testing::ValuesIn(kRemainingCases), RowName());

TEST(RemainingTime, ColonIsTheFullWidthGbkCharacter) {
  // Compares raw bytes, so this check does not depend on the Gbk conversion used by the other
  // rows.
  EXPECT_EQ(engine::RemainingTimeText(3725, 0, 1),
            "1\xA3\xBA"
            "2\xA3\xBA"
            "5");
}

}  // namespace
