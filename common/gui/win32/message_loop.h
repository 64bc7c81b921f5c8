// The message loops the run time runs itself.
#pragma once

#include <functional>

// Waits for and dispatches the calling thread's messages while keep_going() holds.
void RunLoopWhile(const std::function<bool()>& keep_going);
