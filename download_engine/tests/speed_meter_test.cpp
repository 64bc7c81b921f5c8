#include "download_engine/core/speed_meter.h"

#include <gtest/gtest.h>

namespace transfer {
namespace {

using std::chrono::milliseconds;

TEST(SpeedMeterTest, MeasuresOverTheLastTwoSeconds) {
  const auto start = SpeedMeter::Clock::time_point{} + std::chrono::hours(1);
  SpeedMeter meter;
  EXPECT_EQ(meter.BytesPerSecond(start), 0);
  // 1 MB a second for 3 s, then 3 MB a second for 2 s: the window sees only the later speed.
  std::int64_t bytes = 0;
  for (int tenth = 0; tenth <= 50; ++tenth) {
    meter.Record(start + milliseconds(100 * tenth), bytes);
    bytes += tenth < 30 ? 100000 : 300000;
  }
  EXPECT_EQ(meter.BytesPerSecond(start + milliseconds(5000)), 3000000);
  // Samples closer together than the spacing do not disturb the measure.
  meter.Record(start + milliseconds(5050), bytes + 999999);
  EXPECT_EQ(meter.BytesPerSecond(start + milliseconds(5000)), 3000000);
}

TEST(SpeedMeterTest, FallsToZeroWhenNothingArrives) {
  const auto start = SpeedMeter::Clock::time_point{} + std::chrono::hours(1);
  SpeedMeter meter;
  meter.Record(start, 0);
  meter.Record(start + milliseconds(500), 500000);
  EXPECT_EQ(meter.BytesPerSecond(start + milliseconds(1000)), 500000);
  EXPECT_EQ(meter.BytesPerSecond(start + milliseconds(2600)), 0);
  meter.Clear();
  EXPECT_EQ(meter.BytesPerSecond(start + milliseconds(1000)), 0);
}

}  // namespace
}  // namespace transfer
