#include "common/wait_pumping.h"

#include "common/gui/runtime.h"

namespace {

double MillisecondsPerUnit(std::int32_t unit) {
  switch (unit) {
    case 0: return 1.0;
    case 1: return 1000.0;
    case 2: return 60000.0;
    case 3: return 3600000.0;
    default: return static_cast<double>(unit);
  }
}

}  // namespace

std::int64_t PauseDueTime(std::int32_t amount, std::int32_t unit) {
  const double due = static_cast<double>(amount) * MillisecondsPerUnit(unit) * -10000.0;
  const auto longest = static_cast<double>(kLongestPauseDue);
  if (due <= -longest) return -kLongestPauseDue;
  if (due >= longest) return kLongestPauseDue;
  return static_cast<std::int64_t>(due);
}

bool WaitPumpingMessages(std::int32_t amount, std::int32_t unit) {
  const std::int64_t due = PauseDueTime(amount, unit);
  gui::PumpMessagesFor(due < 0 ? -due : 0);
  return true;
}
