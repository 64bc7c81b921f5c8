/*
 * Checks DownloadEngine::TextToIntByRadix, which reads a text by place value in the base selected
 * by a radix type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/tests/test_rows.h"
#include "engine_binding/download_engine.h"

namespace {

struct RadixCase {
  const char* name;
  std::string text;
  std::int32_t radix_type;
  std::int32_t value;
};

class TextToIntByRadixTest : public ::testing::TestWithParam<RadixCase> {};

TEST_P(TextToIntByRadixTest, ReadsEachBaseByPlaceValue) {
  const RadixCase& c = GetParam();
  EXPECT_EQ(DownloadEngine::TextToIntByRadix(c.text, c.radix_type), c.value) << c.text << " " << c.radix_type;
}

// Types 0, 1, 2 and 3 select bases 16, 10, 8 and 2; any other type, including a negative one,
// selects base 16. Only the low 32 bits are kept, so "FFFFFFFF" is -1 and "100000000" is 0. In
// bases 8 and 2 a character outside the digits adds nothing: "1X1" is 1×64 + 0×8 + 1 = 65 and "12"
// is 2. In base 16 it adds its byte value: "G" is 71, and 0xD6 as a signed byte is 214 − 256 =
// -42. Decimal "-3.9" stops at -3.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToIntByRadixTest,
    ::testing::Values(
        RadixCase{"hexadecimal lower case", "ff", 0, 255}, RadixCase{"hexadecimal upper case", "1A", 0, 26},
        // not a digit: the byte's own value
        RadixCase{"letter beyond the digits", "G", 0, 71}, RadixCase{"all bits set", "FFFFFFFF", 0, -1},
        // low 32 bits only
        RadixCase{"beyond 32 bits", "100000000", 0, 0}, RadixCase{"decimal", "123", 1, 123},
        RadixCase{"decimal negative real", "-3.9", 1, -3}, RadixCase{"octal", "17", 2, 15},
        RadixCase{"octal with a letter", "1X1", 2, 65}, RadixCase{"binary", "101", 3, 5},
        RadixCase{"binary with a digit beyond one", "12", 3, 2},
        // an unknown radix type is base 16
        RadixCase{"unknown radix type", "10", 7, 16}, RadixCase{"negative radix type", "10", -1, 16},
        RadixCase{"empty hexadecimal", "", 0, 0}, RadixCase{"empty decimal", "", 1, 0},
        // a byte above 0x7F counts as a negative value
        RadixCase{"byte above 7F", "\xD6", 0, -42}),
    RowName());

// Leaving out the radix type reads base 16, so "10" is 16.
TEST(TextToIntByRadix, BaseSixteenWhenNoRadixTypeIsGiven) {
  EXPECT_EQ(DownloadEngine::TextToIntByRadix("10"), 16);
}

}  // namespace
