/*
 * Doubles first_delay once for each retry after the first, capped at max_delay; with the defaults
 * that gives 500, 1000 and 2000 ms.
 */
#include "download_engine/core/retry_policy.h"

#include <algorithm>

namespace transfer {

std::chrono::milliseconds RetryPolicy::DelayBefore(int retry) const {
  auto delay = first_delay;
  for (int i = 1; i < retry && delay < max_delay; ++i) delay *= 2;
  return std::min(delay, max_delay);
}

}  // namespace transfer
