// The program's one way to pause: the calling thread keeps dispatching its window messages.
#pragma once

#include <cstdint>
#include <limits>

// Pauses for amount units (unit 0 ms, 1 s, 2 min, 3 h; any other unit value is itself the
// number of ms per unit) while dispatching messages; always true. Never returns early.
bool WaitPumpingMessages(std::int32_t amount = 0, std::int32_t unit = 0);

// The longest due time a pause takes, in 100 ns units: whole milliseconds (some 29,000 years)
// that a 64-bit timer count holds even when rounded up to the next millisecond.
inline constexpr std::int64_t kLongestPauseDue =
    (std::numeric_limits<std::int64_t>::max() / 10000 - 1) * 10000;

// The relative due time of the pause in 100 ns units, as a waitable timer takes it (negative),
// held to kLongestPauseDue either way.
std::int64_t PauseDueTime(std::int32_t amount, std::int32_t unit);
