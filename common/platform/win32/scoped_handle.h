// A kernel handle closed with CloseHandle when it goes out of scope.
#pragma once

#include <windows.h>

class ScopedHandle {
 public:
  // Takes a handle as CreateFileA and its kin return it; INVALID_HANDLE_VALUE counts as none.
  explicit ScopedHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~ScopedHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  HANDLE get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }

 private:
  HANDLE handle_;
};
