#include "common/os_bitness.h"

#include "common/platform/system.h"

int OsBitness() {
  return IsWow64() ? 64 : 32;
}
