// Whole numbers from reals, cut toward zero and kept to their low 32 bits, as the engine's
// counters and the radix conversion store them.
#pragma once

#include <cstdint>

namespace engine {

// The real cut toward zero, its low 32 bits read as a two's-complement value (4294967295.0
// gives -1); 0 for a real that is not finite.
std::int32_t TruncatedLow32(double value);

}  // namespace engine
