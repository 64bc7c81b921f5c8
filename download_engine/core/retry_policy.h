// How a task retries transient network errors.
#pragma once

#include <chrono>

namespace transfer {

// Transient network errors are retried this many times in a row (progress resets the count),
// waiting first_delay, then twice as long each time up to max_delay.
struct RetryPolicy {
  int attempts = 6;
  std::chrono::milliseconds first_delay{500};
  std::chrono::milliseconds max_delay{8000};

  std::chrono::milliseconds DelayBefore(int retry) const;  // retry counts from 1
};

}  // namespace transfer
