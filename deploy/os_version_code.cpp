/*
 * Maps the reported Windows version to a code from 1 to 6 and tells which codes start through the
 * boot manager.
 */
#include "deploy/os_version_code.h"

#include <cmath>
#include <cstdint>

#include "common/platform/system.h"

int OsVersionCode() {
  static constexpr double kVersions[] = {5.0, 5.1, 5.2, 6.0, 6.1, 6.2};
  const std::uint32_t low_word = platform::GetWindowsVersion() & 0xFFFF;
  // For example, 0x0106 gives 6 + 1/10 = 6.1, matched within a tolerance, so the code is 5.
  const double version = static_cast<double>(low_word & 0xFF) + static_cast<double>(low_word >> 8) / 10.0;
  for (int i = 0; i < 6; ++i) {
    if (std::fabs(version - kVersions[i]) <= 1e-7) return i + 1;
  }
  return -1;
}

bool UsesBootConfigurationData(int version_code) {
  return version_code >= 4 && version_code <= 6;
}
