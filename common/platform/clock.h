// Time.
#pragma once

#include <cstdint>

namespace platform {

// Milliseconds since Windows started (GetTickCount64).
std::uint64_t Uptime();

}  // namespace platform
