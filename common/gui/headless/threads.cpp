// Worker threads of the headless run time, run on the virtual clock: a worker waits for its turn
// before it starts and after each pause or send, and hands the turn back to the window thread.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/runtime.h"

namespace {

// Real time a worker may run in one turn before it is left to run free beside virtual time (it
// is then waiting for something the parked window thread would do, or working very long).
constexpr auto kTurnLimit = std::chrono::seconds(2);

constexpr int kNotAWorker = -1;
thread_local int current_worker = kNotAWorker;

WorkerThread& CurrentWorker(RuntimeData& data) {
  return data.workers[static_cast<std::size_t>(current_worker)];
}

void WaitForTurn(std::unique_lock<std::mutex>& lock) {
  RuntimeState& runtime = Runtime();
  RuntimeData& data = runtime.data;
  runtime.changed.wait(lock, [&data] { return data.turn == current_worker || CurrentWorker(data).free; });
}

void EndTurn(RuntimeData& data, WorkerState state, std::int64_t wake_ms) {
  WorkerThread& worker = CurrentWorker(data);
  worker.state = state;
  worker.wake_ms = wake_ms;
  worker.order = data.next_order++;
  if (data.turn == current_worker) data.turn = -1;
  Runtime().changed.notify_all();
}

void RunWorker(void (*routine)(), int index) {
  current_worker = index;
  RuntimeState& runtime = Runtime();
  {
    std::unique_lock<std::mutex> lock(runtime.lock);
    WaitForTurn(lock);
  }
  try {
    routine();
  } catch (const headless::ProgramExit&) {
    // EndProgram on a worker has recorded the end; the window thread's loops unwind.
  }
  std::lock_guard<std::mutex> lock(runtime.lock);
  EndTurn(runtime.data, WorkerState::kDone, 0);
}

// Marks the sending worker ready again once the window thread has run its work (also when the
// work ends the program).
class SendDone {
 public:
  explicit SendDone(int worker) : worker_(worker) {}
  ~SendDone() {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    RuntimeData& data = runtime.data;
    WorkerThread& worker = data.workers[static_cast<std::size_t>(worker_)];
    if (worker.state == WorkerState::kSending) {
      worker.state = WorkerState::kReady;
      worker.wake_ms = data.now_ms;
      worker.order = data.next_order++;
    }
    runtime.changed.notify_all();
  }
  SendDone(const SendDone&) = delete;
  SendDone& operator=(const SendDone&) = delete;

 private:
  int worker_;
};

}  // namespace

void gui::StartThread(void (*routine)()) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  WorkerThread& worker = data.workers.emplace_back();
  worker.wake_ms = data.now_ms;
  worker.order = data.next_order++;
  worker.free = data.ended || data.workers_released;
  worker.thread = std::thread(RunWorker, routine, static_cast<int>(data.workers.size() - 1));
}

void RunWorkerTurn(std::size_t index) {
  RuntimeState& runtime = Runtime();
  std::unique_lock<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  const int turn = static_cast<int>(index);
  data.workers[index].state = WorkerState::kRunning;
  data.turn = turn;
  runtime.changed.notify_all();
  auto turn_over = [&data, index, turn] { return data.turn != turn || data.workers[index].free; };
  if (runtime.changed.wait_for(lock, kTurnLimit, turn_over)) return;
  data.workers[index].free = true;
  data.turn = -1;
  runtime.changed.notify_all();
  lock.unlock();
  // The fixed order of turns is lost from here on; say so, so that a test that fails on a slow
  // machine shows why.
  std::fprintf(stderr, "headless: worker %zu held its turn %lld s of real time; it runs free from now on\n",
               index, static_cast<long long>(kTurnLimit.count()));
}

bool OnScheduledWorker() {
  if (current_worker == kNotAWorker) return false;
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return !CurrentWorker(runtime.data).free;
}

void PauseWorker(std::int64_t ms) {
  if (current_worker == kNotAWorker) return;
  RuntimeState& runtime = Runtime();
  std::unique_lock<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  if (CurrentWorker(data).free) return;
  EndTurn(data, WorkerState::kPaused, data.now_ms + std::max<std::int64_t>(ms, 0));
  WaitForTurn(lock);
}

void SendToWindowThread(std::function<void()> work) {
  if (!OnScheduledWorker()) {
    PostToWindowThread(std::move(work));
    return;
  }
  RuntimeState& runtime = Runtime();
  std::unique_lock<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  data.actions.emplace(std::make_pair(data.now_ms, data.next_order++),
                       [worker = current_worker, work = std::move(work)] {
                         SendDone done(worker);
                         work();
                       });
  EndTurn(data, WorkerState::kSending, 0);
  WaitForTurn(lock);
}

void ReleaseWorkers(RuntimeData& data) {
  data.workers_released = true;
  for (WorkerThread& worker : data.workers) worker.free = true;
  data.turn = -1;
  Runtime().changed.notify_all();
}

bool AnyWorkerRunning(const RuntimeData& data, bool counting_free) {
  for (const WorkerThread& worker : data.workers) {
    if (worker.state != WorkerState::kDone && (counting_free || !worker.free)) return true;
  }
  return false;
}

namespace headless {

void WaitForWorkers() {
  if (OnWindowThread()) {
    RunProgramStep(
        [] { RunEventsUntil([](RuntimeData& data) { return !AnyWorkerRunning(data, kOnTheClockOnly); }); });
  }
  ReleaseAndJoinWorkers();
  SettleWaitedForWorkers();
}

std::vector<std::int64_t> WorkerPauses() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.worker_pauses;
}

}  // namespace headless

void ReleaseAndJoinWorkers() {
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    ReleaseWorkers(runtime.data);
  }
  std::size_t joined = 0;
  while (true) {
    std::thread next;
    {
      std::lock_guard<std::mutex> lock(runtime.lock);
      std::vector<WorkerThread>& workers = runtime.data.workers;
      if (joined == workers.size()) {
        runtime.data.workers_released = false;
        return;
      }
      next = std::move(workers[joined++].thread);
    }
    if (next.joinable()) next.join();
  }
}
