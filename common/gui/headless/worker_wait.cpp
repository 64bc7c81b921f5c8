// Waited-for worker threads in the headless run time. The simulated PC tells (through its clock
// wait hook) when a worker waits for virtual time, a scripted server's delay. A wait for a worker
// therefore lets it run in real time until it ends or waits for a virtual time not yet reached,
// then moves virtual time on in small steps, dispatching what falls due on the window thread or
// ending the waiting worker's turn meanwhile, until the worker has ended or the wait times out.
// A worker that neither ends nor waits for the clock within a short real time is taken to wait
// for virtual time all the same. The worker's record lives until both the thread and the handle
// are done with it.
#include "common/gui/worker_wait.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/nested_loop.h"
#include "common/platform/sim/sim_pc.h"

namespace {

constexpr auto kRealTimeGrace = std::chrono::seconds(2);
constexpr std::int64_t kStepMs = 10;
constexpr std::int64_t kNoClockWait = -1;

struct WorkerRecord {
  std::mutex lock;
  std::condition_variable changed;
  bool ended = false;
  std::int64_t clock_due_ms = kNoClockWait;  // the virtual time the worker waits for
};

thread_local WorkerRecord* current_record = nullptr;

struct WorkerTable {
  std::mutex lock;
  std::map<gui::WorkerThreadHandle, std::shared_ptr<WorkerRecord>> records;  // by open handle
  std::vector<std::weak_ptr<WorkerRecord>> started;  // every thread whose record still lives
  gui::WorkerThreadHandle next = 0x7000;
};

WorkerTable& Table() {
  static WorkerTable table;
  return table;
}

std::shared_ptr<WorkerRecord> Find(gui::WorkerThreadHandle thread) {
  WorkerTable& table = Table();
  std::lock_guard<std::mutex> lock(table.lock);
  const auto found = table.records.find(thread);
  return found == table.records.end() ? nullptr : found->second;
}

// Called by the simulated PC on the waiting thread, with the PC's lock held.
void NoteClockWait(std::int64_t due_ms) {
  if (current_record == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(current_record->lock);
    current_record->clock_due_ms = due_ms;
  }
  current_record->changed.notify_all();
}

void InstallClockWaitHook() {
  static std::once_flag installed;
  std::call_once(installed, [] { sim::SetClockWaitHook(NoteClockWait); });
}

// Waits in real time until the worker has ended or waits for a virtual time after now_ms; true
// when it has ended.
bool Settle(WorkerRecord& record, std::int64_t now_ms) {
  std::unique_lock<std::mutex> lock(record.lock);
  record.changed.wait_for(lock, kRealTimeGrace,
                          [&record, now_ms] { return record.ended || record.clock_due_ms > now_ms; });
  return record.ended;
}

// Lets ms of virtual time pass for the calling thread; false on a thread that cannot.
bool PassVirtualTime(std::int64_t ms) {
  if (OnWindowThread()) {
    gui::NestedLoop nested;
    AdvanceTo(headless::Now() + ms);
    return true;
  }
  if (!OnScheduledWorker()) return false;
  PauseWorker(ms);
  return true;
}

}  // namespace

gui::WorkerThreadHandle gui::CreateWorkerThread(void (*routine)(void*), void* parameter) {
  InstallClockWaitHook();
  auto record = std::make_shared<WorkerRecord>();
  gui::WorkerThreadHandle handle = 0;
  {
    WorkerTable& table = Table();
    std::lock_guard<std::mutex> lock(table.lock);
    handle = table.next;
    table.next += 4;
    table.records[handle] = record;
    std::erase_if(table.started,
                  [](const std::weak_ptr<WorkerRecord>& started) { return started.expired(); });
    table.started.push_back(record);
  }
  std::thread([record, routine, parameter] {
    current_record = record.get();
    routine(parameter);
    current_record = nullptr;
    {
      std::lock_guard<std::mutex> lock(record->lock);
      record->ended = true;
    }
    record->changed.notify_all();
  }).detach();
  return handle;
}

int gui::WaitForWorkerOrInput(gui::WorkerThreadHandle thread, std::uint32_t timeout_ms) {
  const std::shared_ptr<WorkerRecord> record = Find(thread);
  if (record == nullptr) return gui::kWorkerWaitFailed;
  const std::int64_t end_ms = headless::Now() + static_cast<std::int64_t>(timeout_ms);
  while (!Settle(*record, sim::VirtualNow())) {
    const std::int64_t now_ms = headless::Now();
    if (now_ms >= end_ms || !PassVirtualTime(std::min(end_ms - now_ms, kStepMs)))
      return gui::kWorkerWaitTimeout;
  }
  return gui::kWorkerEnded;
}

void SettleWaitedForWorkers() {
  std::vector<std::shared_ptr<WorkerRecord>> live;
  {
    WorkerTable& table = Table();
    std::lock_guard<std::mutex> lock(table.lock);
    for (const std::weak_ptr<WorkerRecord>& started : table.started) {
      if (std::shared_ptr<WorkerRecord> record = started.lock()) live.push_back(std::move(record));
    }
  }
  for (const std::shared_ptr<WorkerRecord>& record : live) Settle(*record, sim::VirtualNow());
}

void gui::CloseWorkerThreadHandle(gui::WorkerThreadHandle thread) {
  WorkerTable& table = Table();
  std::lock_guard<std::mutex> lock(table.lock);
  table.records.erase(thread);
}
