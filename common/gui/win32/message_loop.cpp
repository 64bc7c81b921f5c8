#include "common/gui/win32/message_loop.h"

#include <windows.h>

#include <algorithm>

#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/window_registry.h"

namespace {

// Milliseconds, rounded up, of a due time in 100 ns units.
DWORD DueMilliseconds(std::int64_t due_100ns) {
  const std::int64_t milliseconds = due_100ns <= 0 ? 0 : (due_100ns + 9999) / 10000;
  return static_cast<DWORD>(std::min<std::int64_t>(milliseconds, INFINITE - 1));
}

// The pause measured on the tick clock, for when no waitable timer can be had or the wait
// fails: dispatches messages until the time since start has passed, sleeping in between. The
// tick count's wrap-around cancels out in the subtraction.
void PumpOnTickClock(DWORD start, DWORD duration) {
  for (;;) {
    gui::ProcessPendingEvents();
    const DWORD elapsed = GetTickCount() - start;
    if (elapsed >= duration) return;
    const DWORD left = duration - elapsed;
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, left, QS_ALLINPUT) == WAIT_FAILED)
      Sleep(std::min<DWORD>(left, 10));
  }
}

HANDLE StartOneShotTimer(std::int64_t due_100ns) {
  HANDLE timer = CreateWaitableTimerA(nullptr, FALSE, nullptr);
  if (timer == nullptr) return nullptr;
  LARGE_INTEGER due;
  due.QuadPart = -std::max<std::int64_t>(due_100ns, 0);
  if (due.QuadPart == 0) due.QuadPart = -1;  // 0 would be an absolute time
  if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
    CloseHandle(timer);
    return nullptr;
  }
  return timer;
}

}  // namespace

void RunLoopWhile(const std::function<bool()>& keep_going) {
  MSG message;
  while (keep_going() && GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void gui::RunMessageLoop() {
  RunLoopWhile([] {
    // No handler runs below this loop, so windows closed since can be freed here.
    FreeRetiredWindows();
    return FindTopWindow(StartWindow()) != nullptr;
  });
}

void gui::ProcessPendingEvents() {
  gui::NestedLoop nested;
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void gui::PumpMessagesFor(std::int64_t due_100ns) {
  gui::NestedLoop nested;
  const DWORD start = GetTickCount();
  const DWORD duration = DueMilliseconds(due_100ns);
  HANDLE timer = StartOneShotTimer(due_100ns);
  if (timer == nullptr) {
    PumpOnTickClock(start, duration);
    return;
  }
  constexpr DWORD kAllWakeReasons = 0xFF;
  for (;;) {
    const DWORD result = MsgWaitForMultipleObjects(1, &timer, FALSE, INFINITE, kAllWakeReasons);
    if (result == WAIT_OBJECT_0) break;
    if (result == WAIT_FAILED) {
      PumpOnTickClock(start, duration);
      break;
    }
    gui::ProcessPendingEvents();
  }
  CloseHandle(timer);
}
