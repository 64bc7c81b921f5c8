// The internet handles an HTTP worker has open, shared with the caller that waits for it: the
// worker closes them when it is done; a caller that stops waiting closes them first, which makes
// the worker's pending WinINet call return at once with an error and every later one fail.
#pragma once

#include <mutex>
#include <vector>

#include "common/platform/network.h"

class WorkerInetHandles {
 public:
  WorkerInetHandles() = default;
  WorkerInetHandles(const WorkerInetHandles&) = delete;
  WorkerInetHandles& operator=(const WorkerInetHandles&) = delete;

  // Keeps a handle just opened (0 passes through). Once the handles have been closed, the new
  // one is closed at once and 0 comes back, so a worker that was given up on opens nothing more.
  platform::InetHandle Keep(platform::InetHandle handle);
  // Closes the kept handles, the last opened first; each handle is closed once, whichever side
  // comes first.
  void CloseAll();
  // True once the handles have been closed: a kept handle's value may then already stand for
  // another request's handle, so the worker makes no further call with it.
  bool Closed();

 private:
  std::mutex lock_;
  std::vector<platform::InetHandle> open_;
  bool closed_ = false;
};
