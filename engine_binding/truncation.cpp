/*
 * Cuts a real toward zero and keeps its low 32 bits as a signed value.
 */
#include "engine_binding/truncation.h"

#include <cmath>

namespace engine {

std::int32_t TruncatedLow32(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kTwoTo32 = 4294967296.0;
  double low = std::fmod(std::trunc(value), kTwoTo32);  // exact for every finite real
  // fmod keeps the sign of its first argument, so -1.0 gives -1, then 4294967295, then -1 as
  // int32.
  if (low < 0) low += kTwoTo32;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

}  // namespace engine
