// Waited-for worker threads in the headless run time. A worker that does not end within a short
// real time is taken to be waiting for virtual time (a scripted server's delay); the window
// thread then runs virtual time on to the end of the wait, dispatching what falls due, and a
// worker thread's wait ends there. The worker's record lives until both the thread and the
// handle are done with it.
#include "common/gui/worker_wait.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/nested_loop.h"

namespace {

constexpr auto kRealTimeGrace = std::chrono::seconds(2);

struct WorkerRecord {
  std::mutex lock;
  std::condition_variable ended_signal;
  bool ended = false;
};

struct WorkerTable {
  std::mutex lock;
  std::map<WorkerThreadHandle, std::shared_ptr<WorkerRecord>> records;
  WorkerThreadHandle next = 0x7000;
};

WorkerTable& Table() {
  static WorkerTable table;
  return table;
}

std::shared_ptr<WorkerRecord> Find(WorkerThreadHandle thread) {
  WorkerTable& table = Table();
  std::lock_guard<std::mutex> lock(table.lock);
  const auto found = table.records.find(thread);
  return found == table.records.end() ? nullptr : found->second;
}

bool WaitEndedInRealTime(WorkerRecord& record) {
  std::unique_lock<std::mutex> lock(record.lock);
  return record.ended_signal.wait_for(lock, kRealTimeGrace, [&record] { return record.ended; });
}

bool Ended(WorkerRecord& record) {
  std::lock_guard<std::mutex> lock(record.lock);
  return record.ended;
}

}  // namespace

WorkerThreadHandle CreateWorkerThread(void (*routine)(void*), void* parameter) {
  auto record = std::make_shared<WorkerRecord>();
  WorkerThreadHandle handle = 0;
  {
    WorkerTable& table = Table();
    std::lock_guard<std::mutex> lock(table.lock);
    handle = table.next;
    table.next += 4;
    table.records[handle] = record;
  }
  std::thread([record, routine, parameter] {
    routine(parameter);
    {
      std::lock_guard<std::mutex> lock(record->lock);
      record->ended = true;
    }
    record->ended_signal.notify_all();
  }).detach();
  return handle;
}

int WaitForWorkerOrInput(WorkerThreadHandle thread, std::uint32_t timeout_ms) {
  const std::shared_ptr<WorkerRecord> record = Find(thread);
  if (record == nullptr) return kWorkerWaitFailed;
  if (WaitEndedInRealTime(*record)) return kWorkerEnded;
  if (OnWindowThread()) {
    NestedLoop nested;
    AdvanceTo(headless::Now() + static_cast<std::int64_t>(timeout_ms));
  }
  return Ended(*record) ? kWorkerEnded : kWorkerWaitTimeout;
}

void CloseWorkerThreadHandle(WorkerThreadHandle thread) {
  WorkerTable& table = Table();
  std::lock_guard<std::mutex> lock(table.lock);
  table.records.erase(thread);
}
