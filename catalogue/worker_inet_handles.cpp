/*
 * Shares a worker's open internet handles with the waiting caller under one lock, so closing them
 * all and keeping a new one never interleave.
 */
#include "catalogue/worker_inet_handles.h"

platform::InetHandle WorkerInetHandles::Keep(platform::InetHandle handle) {
  // Zero is never kept.
  if (handle == 0) return 0;
  std::lock_guard<std::mutex> guard(lock_);
  if (closed_) {
    platform::InetCloseHandle(handle);
    return 0;
  }
  open_.push_back(handle);
  return handle;
}

void WorkerInetHandles::CloseAll() {
  std::lock_guard<std::mutex> guard(lock_);
  closed_ = true;
  for (auto handle = open_.rbegin(); handle != open_.rend(); ++handle) platform::InetCloseHandle(*handle);
  open_.clear();
}

bool WorkerInetHandles::Closed() {
  std::lock_guard<std::mutex> guard(lock_);
  return closed_;
}
