// Time.
#pragma once

#include <cstdint>

// Milliseconds since Windows started (GetTickCount64).
std::uint64_t Uptime();
