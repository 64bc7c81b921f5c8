// A worker thread that its starter waits for while dispatching the starter's window messages
// (CreateThread, MsgWaitForMultipleObjects with QS_ALLEVENTS, CloseHandle). The HTTP request
// routine runs its WinINet work on one.
#pragma once

#include <cstdint>

namespace gui {

using WorkerThreadHandle = std::uintptr_t;

// Starts routine(parameter) on a new thread (no security attributes, default stack size, no
// creation flags); 0 when it cannot start.
WorkerThreadHandle CreateWorkerThread(void (*routine)(void*), void* parameter);

// The results of WaitForWorkerOrInput, as MsgWaitForMultipleObjects gives them.
inline constexpr int kWorkerEnded = 0;      // WAIT_OBJECT_0
inline constexpr int kWorkerWaitInput = 1;  // WAIT_OBJECT_0 + 1: a message arrived
inline constexpr int kWorkerWaitTimeout = 258;
inline constexpr int kWorkerWaitFailed = -1;

// Waits up to timeout_ms for the thread to end or for a message of the calling thread to arrive.
int WaitForWorkerOrInput(WorkerThreadHandle thread, std::uint32_t timeout_ms);

// Closes the handle; the thread runs on if it has not ended.
void CloseWorkerThreadHandle(WorkerThreadHandle thread);

}  // namespace gui
