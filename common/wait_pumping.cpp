#include "common/wait_pumping.h"

#include "common/gui/runtime.h"

std::int64_t PauseDueTime(std::int32_t amount, std::int32_t unit) {
  double factor = 1.0;
  switch (unit) {
    case 0: factor = 1.0; break;
    case 1: factor = 1000.0; break;
    case 2: factor = 60000.0; break;
    case 3: factor = 3600000.0; break;
    default: factor = static_cast<double>(unit); break;
  }
  return static_cast<std::int64_t>(static_cast<double>(amount) * factor * -10000.0);
}

bool WaitPumpingMessages(std::int32_t amount, std::int32_t unit) {
  std::int64_t due = PauseDueTime(amount, unit);
  PumpMessagesFor(due < 0 ? -due : 0);
  return true;
}
