// Faults of the program found by the headless run time (an unknown window or control, a modal
// window that nothing can close): reported on stderr, then the process aborts.
#pragma once

#include <string>

[[noreturn]] void HeadlessFault(const std::string& message);
