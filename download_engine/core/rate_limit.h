// A limit on the download speed shared by all tasks: each piece of body waits its turn so that
// together they stay under the rate.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace transfer {

class RateLimit {
 public:
  // 0 or less lifts the limit.
  void SetBytesPerSecond(std::int64_t rate);
  // Waits until bytes more may pass; returns early once stop is set.
  void Take(std::int64_t bytes, const std::atomic<bool>& stop);

 private:
  using Clock = std::chrono::steady_clock;
  std::mutex lock_;
  std::int64_t rate_ = 0;
  Clock::time_point next_free_{};
};

}  // namespace transfer
