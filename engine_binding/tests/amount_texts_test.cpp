/*
 * Checks DownloadEngine::SizeText and SpeedText against tables of amounts and their expected
 * texts. Each row's test is named by RowName.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/tests/test_rows.h"
#include "engine_binding/download_engine.h"

namespace {

struct SizeCase {
  const char* name;
  std::int64_t bytes;
  const char* text;
};

class SizeTextTest : public ::testing::TestWithParam<SizeCase> {};

// A unit is kept until the amount goes past it: 1048576 bytes is still 1024KB, and one byte more
// makes 1MB. Size texts drop trailing zeros, so 1024 gives 1KB and 1610612736 gives 1.5GB.
TEST_P(SizeTextTest, TwoDecimalsAtMostInTheLargestUnitExceeded) {
  EXPECT_EQ(DownloadEngine::SizeText(GetParam().bytes), GetParam().text) << GetParam().bytes;
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeTextTest,
                         ::testing::Values(SizeCase{"zero", 0, "0KB"},
                                           // 0.125 rounds away from zero
                                           SizeCase{"an eighth of a kilobyte", 128, "0.13KB"},
                                           SizeCase{"kilobytes with decimals", 5000, "4.88KB"},
                                           SizeCase{"one kilobyte", 1024, "1KB"},
                                           // exactly 1 MB still reads in KB
                                           SizeCase{"exactly a megabyte", 1048576, "1024KB"},
                                           SizeCase{"just over a megabyte", 1048577, "1MB"},
                                           SizeCase{"exactly a gigabyte", 1073741824, "1024MB"},
                                           SizeCase{"just over a gigabyte", 1073741825, "1GB"},
                                           SizeCase{"gigabytes with decimals", 1610612736, "1.5GB"},
                                           SizeCase{"beyond 32 bits", 4294967296, "4GB"},
                                           SizeCase{"a terabyte in gigabytes", 1099511627776, "1024GB"},
                                           SizeCase{"negative eighth of a kilobyte", -128, "-0.13KB"},
                                           SizeCase{"one byte below zero", -1, "0KB"}),
                         RowName());

struct SpeedCase {
  const char* name;
  std::int32_t speed;
  const char* text;
};

class SpeedTextTest : public ::testing::TestWithParam<SpeedCase> {};

// Speed texts keep two decimals even when both are zero, unlike size texts.
TEST_P(SpeedTextTest, AlwaysTwoDecimals) {
  EXPECT_EQ(DownloadEngine::SpeedText(GetParam().speed), GetParam().text) << GetParam().speed;
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTextTest,
                         ::testing::Values(SpeedCase{"zero", 0, "0.00KB/S"},
                                           SpeedCase{"kilobytes with decimals", 1536, "1.50KB/S"},
                                           SpeedCase{"exactly a megabyte", 1048576, "1024.00KB/S"},
                                           SpeedCase{"just over a megabyte", 1048577, "1.00MB/S"},
                                           SpeedCase{"exactly a gigabyte", 1073741824, "1024.00MB/S"},
                                           SpeedCase{"largest speed", 2147483647, "2.00GB/S"},
                                           SpeedCase{"negative", -1536, "-1.50KB/S"}),
                         RowName());

}  // namespace
