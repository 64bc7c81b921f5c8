#include "common/os_bitness.h"

#include "common/platform/system.h"

int OsBitness() {
#ifdef _WIN64
  // A 64-bit program runs only on 64-bit Windows, and WOW64 never reports it.
  return 64;
#else
  return platform::IsWow64() ? 64 : 32;
#endif
}
