/*
 * Runs work on one recorded thread. A caller already on that thread, or any caller before one is
 * recorded, runs the work directly; other callers send the work's address to a message window and
 * block until it has run.
 */
#include "common/gui/win32/window_thread.h"

#include <windows.h>

#include <atomic>

#include "common/gui/win32/window_proc.h"

namespace {

constexpr UINT kRunWork = WM_APP + 0x40;

class WorkWindow : public MessageTarget {
 public:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override {
    if (message != kRunWork) return DefWindowProcA(hwnd, message, wparam, lparam);
    (*reinterpret_cast<const std::function<void()>*>(lparam))();
    return 0;
  }
};

std::atomic<DWORD> window_thread_id{0};
std::atomic<HWND> work_window{nullptr};

}  // namespace

void BecomeWindowThread() {
  static WorkWindow& target = *new WorkWindow;
  window_thread_id = GetCurrentThreadId();
  if (work_window.load() == nullptr) {
    work_window = CreateTargetWindow(target, 0, 0, "", WindowPlace{}, HWND_MESSAGE);
  }
}

bool IsWindowThread() {
  DWORD owner = window_thread_id.load();
  return owner == 0 || owner == GetCurrentThreadId();
}

void RunOnWindowThread(const std::function<void()>& work) {
  if (IsWindowThread()) {
    work();
    return;
  }
  // SendMessageA returns only after OnMessage has run the work, so the address of the caller's
  // work stays valid for the whole call.
  SendMessageA(work_window.load(), kRunWork, 0, reinterpret_cast<LPARAM>(&work));
}
