// The window thread: the thread that set up the run time owns every window. Work asked for on
// another thread is carried over to it (a message sent to a hidden message window, serviced by
// whatever message pump the window thread is running) and the caller waits for it.
#pragma once

#include <functional>

// Makes the calling thread the window thread.
void BecomeWindowThread();
bool IsWindowThread();
// Runs work on the window thread and returns when it is done.
void RunOnWindowThread(const std::function<void()>& work);

// Runs the work on the window thread and returns its result.
template <typename Work>
auto ResultOnWindowThread(const Work& work) -> decltype(work()) {
  decltype(work()) result{};
  RunOnWindowThread([&] { result = work(); });
  return result;
}
