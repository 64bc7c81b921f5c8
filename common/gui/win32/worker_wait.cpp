/*
 * Starts a thread on a plain routine by passing it a heap record that the new thread frees. The
 * caller can then wait on that thread while still waking for its own messages.
 */
#include "common/gui/worker_wait.h"

#include <windows.h>

#include <memory>

namespace {

struct StartRecord {
  void (*routine)(void*);
  void* parameter;
};

DWORD WINAPI RunWorker(LPVOID record_pointer) {
  const std::unique_ptr<StartRecord> record(static_cast<StartRecord*>(record_pointer));
  record->routine(record->parameter);
  return 0;
}

}  // namespace

gui::WorkerThreadHandle gui::CreateWorkerThread(void (*routine)(void*), void* parameter) {
  auto record = std::make_unique<StartRecord>(StartRecord{routine, parameter});
  HANDLE thread = CreateThread(nullptr, 0, RunWorker, record.get(), 0, nullptr);
  if (thread == nullptr) return 0;
  // From here the new thread owns the record and frees it when the routine returns; if
  // CreateThread fails above, the unique_ptr frees it instead.
  record.release();
  return reinterpret_cast<gui::WorkerThreadHandle>(thread);
}

int gui::WaitForWorkerOrInput(gui::WorkerThreadHandle thread, std::uint32_t timeout_ms) {
  HANDLE handle = reinterpret_cast<HANDLE>(thread);
  const DWORD result = MsgWaitForMultipleObjects(1, &handle, FALSE, timeout_ms, QS_ALLEVENTS);
  return result == WAIT_FAILED ? gui::kWorkerWaitFailed : static_cast<int>(result);
}

void gui::CloseWorkerThreadHandle(gui::WorkerThreadHandle thread) {
  if (thread != 0) CloseHandle(reinterpret_cast<HANDLE>(thread));
}
