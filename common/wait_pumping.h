// The program's one way to pause: the calling thread keeps dispatching its window messages.
#pragma once

#include <cstdint>

// Pauses for amount units (unit 0 ms, 1 s, 2 min, 3 h; any other unit value is itself the
// number of ms per unit) while dispatching messages; always true. Never returns early.
bool WaitPumpingMessages(std::int32_t amount = 0, std::int32_t unit = 0);

// The relative due time of the pause in 100 ns units, as a waitable timer takes it (negative).
std::int64_t PauseDueTime(std::int32_t amount, std::int32_t unit);
