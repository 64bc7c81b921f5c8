/*
 * Checks the number helpers of gbk_text.h: integer and real text, rounding, fixed-place
 * formatting, reading numbers back, hexadecimal text, printf-style formatting and the floor of a
 * real. The real, formatting and reading rows come from number_cases.h, and the rounding rows are
 * local. Doubles are compared with EXPECT_DOUBLE_EQ, which allows a few units of difference in the
 * last place, so 0.13 or -3.9 need not be exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "common/tests/test_rows.h"
#include "common/text/gbk_text.h"
#include "common/text/tests/number_cases.h"

namespace {

using namespace number_cases;

// The int64 minimum is the one value whose magnitude int64 cannot hold; the row checks that it
// still comes out in full.
TEST(ToTextTest, WritesIntegersInPlainDecimal) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(-5), "-5");
  EXPECT_EQ(ToText(std::int64_t{4294967296}), "4294967296");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

class RealTextTest : public ::testing::TestWithParam<RealTextCase> {};

TEST_P(RealTextTest, WritesThirteenSignificantDigits) {
  EXPECT_EQ(ToText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Reals, RealTextTest, ::testing::ValuesIn(kRealTexts), RowName());

struct RoundCase {
  const char* name;
  double value;
  int places;
  double expected;
};

class RoundHalfTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfTest, RoundsHalvesAwayFromZero) {
  const RoundCase& c = GetParam();
  EXPECT_DOUBLE_EQ(RoundTo(c.value, c.places), c.expected) << c.value << " to " << c.places;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfTest,
                         ::testing::Values(RoundCase{"half up at two places", 0.125, 2, 0.13},
                                           RoundCase{"negative half at two places", -0.125, 2, -0.13},
                                           RoundCase{"half to a whole", 2.5, 0, 3.0},
                                           RoundCase{"negative half to a whole", -2.5, 0, -3.0},
                                           RoundCase{"below a half", 2.4, 0, 2.0},
                                           RoundCase{"below a half at two places", 4.8828125, 2, 4.88},
                                           RoundCase{"decimal half stored below it", 1.005, 2, 1.01},
                                           RoundCase{"fewer places than asked", 1.5, 2, 1.5},
                                           RoundCase{"hundreds below a half", 1234.5, -2, 1200.0},
                                           RoundCase{"hundreds at a half", 1250.0, -2, 1300.0},
                                           RoundCase{"whole number", 1024.0, 2, 1024.0}),
                         RowName());

// In plain arithmetic, -0.001 to two places is a negative zero. signbit checks that the zero is
// positive, and ToText must write "0" rather than "-0".
TEST(RoundToTest, NeverGivesNegativeZero) {
  EXPECT_FALSE(std::signbit(RoundTo(-0.001, 2)));
  EXPECT_EQ(ToText(RoundTo(-0.001, 2)), "0");
}

class FormatNumberTest : public ::testing::TestWithParam<FormatNumberCase> {};

TEST_P(FormatNumberTest, WritesExactlyTheAskedDecimals) {
  const FormatNumberCase& c = GetParam();
  EXPECT_EQ(FormatNumber(c.value, c.places, c.thousands_separators), c.text) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatNumberTest, ::testing::ValuesIn(kFormatNumberCases), RowName());

class ToNumberTest : public ::testing::TestWithParam<ToNumberCase> {};

TEST_P(ToNumberTest, ReadsTheNumberAtTheStart) {
  EXPECT_DOUBLE_EQ(ToNumber(GetParam().text), GetParam().value) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ToNumberTest, ::testing::ValuesIn(kToNumberCases), RowName());

// The uint32 cast of -1 covers the full 32-bit range, with all eight digits in upper case.
TEST(ToHexTextTest, WritesUpperCaseWithoutLeadingZeros) {
  EXPECT_EQ(ToHexText(0), "0");
  EXPECT_EQ(ToHexText(0x0A), "A");
  EXPECT_EQ(ToHexText(0xE4), "E4");
  EXPECT_EQ(ToHexText(static_cast<std::uint32_t>(-1)), "FFFFFFFF");
}

// FormatText takes a printf format and arguments; an empty %s argument gives empty text.
TEST(FormatTextTest, FormatsLikePrintf) {
  EXPECT_EQ(FormatText("%.2f", 1.5), "1.50");
  EXPECT_EQ(FormatText("%.2f%s", 1024.0, "KB/S"), "1024.00KB/S");
  EXPECT_EQ(FormatText("%s", ""), "");
}

// IntegerPart is a floor, not a truncation: -2.3 gives -3, while whole numbers stay as they are.
TEST(IntegerPartTest, RoundsTowardMinusInfinity) {
  EXPECT_EQ(IntegerPart(2.7), 2.0);
  EXPECT_EQ(IntegerPart(-2.3), -3.0);
  EXPECT_EQ(IntegerPart(5.0), 5.0);
}

}  // namespace
