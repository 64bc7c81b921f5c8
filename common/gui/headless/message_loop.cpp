// The message loop, pauses and pending-event dispatch of the headless run time.
#include <mutex>
#include <thread>

#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/platform/system.h"

namespace {

std::int64_t NowMs() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.now_ms;
}

}  // namespace

void gui::InitializeRuntime() {
  Runtime().window_thread = std::this_thread::get_id();
  platform::SetCurrentFolder(platform::ProgramDirectory());
}

void gui::RunMessageLoop() {
  RequireWindowThread("RunMessageLoop");
  try {
    RunEventsUntil([](RuntimeData& data) { return LoadedWindow(data, data.start_window) == nullptr; });
  } catch (const headless::ProgramExit&) {
    // EndProgram has recorded the end; the loop is where the program's run unwinds to.
  }
}

void gui::ProcessPendingEvents() {
  if (!OnWindowThread()) return;
  gui::NestedLoop nested;
  AdvanceTo(NowMs());
}

void gui::PumpMessagesFor(std::int64_t due_100ns) {
  std::int64_t ms = due_100ns <= 0 ? 0 : (due_100ns + 9999) / 10000;
  if (!OnWindowThread()) {
    {
      RuntimeState& runtime = Runtime();
      std::lock_guard<std::mutex> lock(runtime.lock);
      runtime.data.worker_pauses.push_back(ms);
    }
    PauseWorker(ms);
    return;
  }
  gui::NestedLoop nested;
  AdvanceTo(NowMs() + ms);
}
