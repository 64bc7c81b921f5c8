#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/text/gbk_text.h"
#include "common/text/tests/number_cases.h"

namespace {

using namespace number_cases;

TEST(ToTextTest, WritesIntegersInPlainDecimal) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(-5), "-5");
  EXPECT_EQ(ToText(std::int64_t{4294967296}), "4294967296");
  EXPECT_EQ(ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(ToTextTest, WritesRealsWithThirteenSignificantDigits) {
  for (const RealTextCase& c : kRealTexts) EXPECT_EQ(ToText(c.value), c.text) << c.value;
}

TEST(RoundToTest, RoundsHalvesAwayFromZero) {
  const std::vector<std::tuple<double, int, double>> cases = {
      {0.125, 2, 0.13},     {-0.125, 2, -0.13},   {2.5, 0, 3.0},       {-2.5, 0, -3.0},
      {2.4, 0, 2.0},        {4.8828125, 2, 4.88}, {1.005, 2, 1.01},    {1.5, 2, 1.5},
      {1234.5, -2, 1200.0}, {1250.0, -2, 1300.0}, {1024.0, 2, 1024.0},
  };
  for (const auto& [value, places, expected] : cases) {
    EXPECT_DOUBLE_EQ(RoundTo(value, places), expected) << value << " to " << places;
  }
}

TEST(RoundToTest, NeverGivesNegativeZero) {
  EXPECT_FALSE(std::signbit(RoundTo(-0.001, 2)));
  EXPECT_EQ(ToText(RoundTo(-0.001, 2)), "0");
}

TEST(FormatNumberTest, WritesExactlyTheAskedDecimals) {
  for (const FormatNumberCase& c : kFormatNumberCases) {
    EXPECT_EQ(FormatNumber(c.value, c.places, c.thousands_separators), c.text) << c.value;
  }
}

TEST(ToNumberTest, ReadsTheNumberAtTheStart) {
  for (const ToNumberCase& c : kToNumberCases) EXPECT_DOUBLE_EQ(ToNumber(c.text), c.value) << c.text;
}

TEST(ToHexTextTest, WritesUpperCaseWithoutLeadingZeros) {
  EXPECT_EQ(ToHexText(0), "0");
  EXPECT_EQ(ToHexText(0x0A), "A");
  EXPECT_EQ(ToHexText(0xE4), "E4");
  EXPECT_EQ(ToHexText(static_cast<std::uint32_t>(-1)), "FFFFFFFF");
}

TEST(FormatTextTest, FormatsLikePrintf) {
  EXPECT_EQ(FormatText("%.2f", 1.5), "1.50");
  EXPECT_EQ(FormatText("%.2f%s", 1024.0, "KB/S"), "1024.00KB/S");
  EXPECT_EQ(FormatText("%s", ""), "");
}

TEST(IntegerPartTest, RoundsTowardMinusInfinity) {
  EXPECT_EQ(IntegerPart(2.7), 2.0);
  EXPECT_EQ(IntegerPart(-2.3), -3.0);
  EXPECT_EQ(IntegerPart(5.0), 5.0);
}

}  // namespace
