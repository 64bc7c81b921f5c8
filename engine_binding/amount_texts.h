// Sizes and speeds as the download page shows them: KB, MB or GB (1024-based), the unit written
// right after the number.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// A byte count rounded to two decimals, halves away from zero, without trailing zeros:
// "0KB", "0.13KB", "1024MB", "1.5GB". Exactly 1 MB still reads in KB, exactly 1 GB in MB.
std::string SizeText(std::int64_t bytes);

// Bytes per second with exactly two decimals: "0.00KB/S", "1.50KB/S", "2.00GB/S".
std::string SpeedText(std::int32_t bytes_per_second);

}  // namespace engine
