/*
 * Reports the fault on stderr and flushes it so the message survives the abort that follows.
 */
#include "common/gui/headless/fault.h"

#include <cstdio>
#include <cstdlib>

void HeadlessFault(const std::string& message) {
  std::fprintf(stderr, "headless GUI run time: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
}
