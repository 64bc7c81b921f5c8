#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/download_engine.h"

namespace {

struct RadixCase {
  std::string text;
  std::int32_t radix_type;
  std::int32_t value;
};

TEST(TextToIntByRadix, ReadsEachBaseByPlaceValue) {
  const RadixCase cases[] = {
      {"ff", 0, 255},      {"1A", 0, 26},       {"G", 0, 71},  // not a digit: the byte's own value
      {"FFFFFFFF", 0, -1}, {"100000000", 0, 0},                // low 32 bits only
      {"123", 1, 123},     {"-3.9", 1, -3},     {"17", 2, 15}, {"1X1", 2, 65},
      {"101", 3, 5},       {"12", 3, 2},        {"10", 7, 16},  // an unknown radix type is base 16
      {"10", -1, 16},      {"", 0, 0},          {"", 1, 0},    {"\xD6", 0, -42},  // a byte above 0x7F counts
                                                                                  // as a negative value
  };
  for (const RadixCase& c : cases) {
    EXPECT_EQ(DownloadEngine::TextToIntByRadix(c.text, c.radix_type), c.value)
        << c.text << " " << c.radix_type;
  }
}

TEST(TextToIntByRadix, BaseSixteenWhenNoRadixTypeIsGiven) {
  EXPECT_EQ(DownloadEngine::TextToIntByRadix("10"), 16);
}

}  // namespace
