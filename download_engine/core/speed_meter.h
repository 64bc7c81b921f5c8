// Transfer speed over a short sliding window of samples of the byte count.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>

namespace transfer {

class SpeedMeter {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kWindow{2000};
  static constexpr std::chrono::milliseconds kSampleSpacing{100};

  // Notes the running byte count; samples closer than kSampleSpacing to the last are skipped.
  void Record(Clock::time_point now, std::int64_t bytes);
  // Bytes per second over the window that ends at now; 0 without progress inside the window.
  std::int64_t BytesPerSecond(Clock::time_point now) const;
  void Clear();

 private:
  struct Sample {
    Clock::time_point at;
    std::int64_t bytes;
  };
  mutable std::mutex lock_;
  std::deque<Sample> samples_;
};

}  // namespace transfer
