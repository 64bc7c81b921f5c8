// The simulated PC's clock: virtual milliseconds since Windows started.
#include "common/platform/clock.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

std::uint64_t platform::Uptime() {
  return static_cast<std::uint64_t>(LockedPc()->now_ms);
}

namespace sim {

std::int64_t VirtualNow() {
  return LockedPc()->now_ms;
}

void AdvanceClock(std::int64_t ms) {
  LockedPc pc;
  if (ms > 0) pc->now_ms += ms;
  internal::NotifyPcChanged();
}

}  // namespace sim
