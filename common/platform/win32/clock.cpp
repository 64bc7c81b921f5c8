#include "common/platform/clock.h"

#include <windows.h>

namespace {

using TickCount64Function = ULONGLONG(WINAPI*)();

// GetTickCount64 exists from Windows 6.0 on; the program also starts on the 5.x versions, where
// the 32-bit count (which wraps after 49.7 days) is all there is.
TickCount64Function FindTickCount64() {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  return kernel == nullptr ? nullptr
                           : reinterpret_cast<TickCount64Function>(
                                 reinterpret_cast<void*>(GetProcAddress(kernel, "GetTickCount64")));
}

}  // namespace

std::uint64_t platform::Uptime() {
  static const TickCount64Function tick_count_64 = FindTickCount64();
  return tick_count_64 != nullptr ? tick_count_64() : GetTickCount();
}
