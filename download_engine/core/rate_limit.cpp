/*
 * Paces callers by handing out back-to-back time slots. Each Take reserves the next slot under the
 * lock, then sleeps outside the lock in steps of at most 20 ms so that a stop is noticed.
 */
#include "download_engine/core/rate_limit.h"

#include <algorithm>
#include <thread>

namespace transfer {

void RateLimit::SetBytesPerSecond(std::int64_t rate) {
  std::lock_guard guard(lock_);
  rate_ = rate;
  next_free_ = Clock::now();
}

void RateLimit::Take(std::int64_t bytes, const std::atomic<bool>& stop) {
  Clock::time_point turn;
  {
    std::lock_guard guard(lock_);
    if (rate_ <= 0) return;
    turn = std::max(Clock::now(), next_free_);
    // At 1000 bytes per second, 500 bytes push the next free slot 0.5 s later.
    next_free_ = turn + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                            static_cast<double>(bytes) / static_cast<double>(rate_)));
  }
  while (!stop && Clock::now() < turn) {
    std::this_thread::sleep_for(
        std::min<Clock::duration>(turn - Clock::now(), std::chrono::milliseconds(20)));
  }
}

}  // namespace transfer
