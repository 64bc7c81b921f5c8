#include "common/platform/clock.h"

#include <windows.h>

std::uint64_t Uptime() {
  return GetTickCount64();
}
