/*
 * Turns the bytes left and the current speed into a text of hours, minutes and seconds.
 */
#include "engine_binding/remaining_time.h"

#include <cmath>

#include "common/text/encoding.h"
#include "engine_binding/truncation.h"

namespace engine {

std::string RemainingTimeText(std::int64_t total_size, std::int64_t downloaded, std::int32_t speed) {
  const double quotient =
      (static_cast<double>(total_size) - static_cast<double>(downloaded)) / static_cast<double>(speed);
  const std::int64_t seconds = TruncatedLow32(quotient);
  // For 3725 seconds: hours is 1, minutes is trunc(62.08 mod 60) = 2, and the rest is 3725 - 3600
  // - 120 = 5, which gives "1：2：5".
  const auto hours = static_cast<std::int64_t>(std::trunc(static_cast<double>(seconds) / 3600.0));
  const auto minutes =
      static_cast<std::int64_t>(std::trunc(std::fmod(static_cast<double>(seconds) / 60.0, 60.0)));
  const std::int64_t rest = seconds - hours * 3600 - minutes * 60;
  // Gbk converts the full-width colon into the program's encoding.
  const std::string colon = Gbk("：");
  return std::to_string(hours) + colon + std::to_string(minutes) + colon + std::to_string(rest);
}

}  // namespace engine
