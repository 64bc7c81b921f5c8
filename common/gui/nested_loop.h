// Loops that run inside a handler on the window thread: a pause, a modal window, a box, a
// dialog or a menu. When the start window is destroyed inside one, the program ends at once
// instead of returning into the handler that ran the loop.
#pragma once

namespace gui {

// Marks such a loop for its lifetime. Window thread only.
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
};

// True while a NestedLoop is alive on the window thread.
bool InsideNestedLoop();

}  // namespace gui
