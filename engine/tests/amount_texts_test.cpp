/*
 * Checks SizeText and SpeedText at the unit boundaries (exactly 1 MB and 1 GB stay in the smaller
 * unit) and with negative and rounding cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/download_engine.h"

namespace {

TEST(SizeText, TwoDecimalsAtMostInTheLargestUnitExceeded) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0KB"},          {128, "0.13KB"},  // 0.125 rounds away from zero
      {5000, "4.88KB"},    {1024, "1KB"},
      {1048576, "1024KB"},  // exactly 1 MB still reads in KB
      {1048577, "1MB"},    {1073741824, "1024MB"},
      {1073741825, "1GB"}, {1610612736, "1.5GB"},
      {4294967296, "4GB"}, {1099511627776, "1024GB"},
      {-128, "-0.13KB"},   {-1, "0KB"},
  };
  // -1 byte is about -0.00098 KB, which rounds to zero, so it prints "0KB" with no minus sign.
  for (auto [bytes, text] : cases) EXPECT_EQ(DownloadEngine::SizeText(bytes), text) << bytes;
}

TEST(SpeedText, AlwaysTwoDecimals) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0.00KB/S"},       {1536, "1.50KB/S"},          {1048576, "1024.00KB/S"},
      {1048577, "1.00MB/S"}, {1073741824, "1024.00MB/S"}, {2147483647, "2.00GB/S"},
      {-1536, "-1.50KB/S"},
  };
  // 2147483647 is just under 2 GB (1.99999999907), and %.2f shows it as "2.00GB/S".
  for (auto [speed, text] : cases) EXPECT_EQ(DownloadEngine::SpeedText(speed), text) << speed;
}

}  // namespace
