// The message loops the run time runs itself.
#pragma once

#include <functional>

// Waits for and dispatches the calling thread's messages while keep_going() holds.
void RunLoopWhile(const std::function<bool()>& keep_going);

// Marks a loop that runs inside a handler (a pause, a modal window, a box, a dialog, a menu) on
// the window thread for its lifetime. When the start window is destroyed inside one, the program
// ends at once instead of returning into the handler that ran the loop.
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
};
bool InsideNestedLoop();
