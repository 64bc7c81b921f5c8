// Worker threads of the headless run time: tracked so that tests (and Reset) can wait for them.
#include <mutex>
#include <thread>

#include "common/gui/headless.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/runtime.h"

namespace {

void RunWorker(void (*routine)(), std::size_t index) {
  try {
    routine();
  } catch (const headless::ProgramExit&) {
    // EndProgram on a worker has recorded the end; the loops on the window thread stop.
  }
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    runtime.data.workers[index].running = false;
  }
  runtime.changed.notify_all();
}

}  // namespace

void StartThread(void (*routine)()) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  std::vector<WorkerThread>& workers = runtime.data.workers;
  workers.emplace_back();
  workers.back().thread = std::thread(RunWorker, routine, workers.size() - 1);
}

namespace headless {

void WaitForWorkers() {
  RuntimeState& runtime = Runtime();
  std::size_t joined = 0;
  while (true) {
    std::thread next;
    {
      std::lock_guard<std::mutex> lock(runtime.lock);
      std::vector<WorkerThread>& workers = runtime.data.workers;
      if (joined == workers.size()) return;
      next = std::move(workers[joined++].thread);
    }
    if (next.joinable()) next.join();
  }
}

std::vector<std::int64_t> WorkerPauses() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.worker_pauses;
}

}  // namespace headless
