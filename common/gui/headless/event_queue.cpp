#include "common/gui/headless/event_queue.h"

#include <chrono>
#include <optional>
#include <string>

#include "common/gui/headless.h"
#include "common/gui/headless/events.h"
#include "common/gui/headless/workers.h"
#include "common/gui/nested_loop.h"
#include "common/platform/sim/sim_pc.h"

namespace {

// How long a loop with nothing queued waits for a free worker to queue something.
constexpr auto kWorkLimit = std::chrono::seconds(60);
// Idle virtual time that passes per real wait while only free workers run.
constexpr std::int64_t kIdleStepMs = 25;
constexpr auto kIdleStepReal = std::chrono::milliseconds(1);
// Virtual time a loop runs on timers and paused workers alone before it counts as having
// nothing left to do.
constexpr std::int64_t kTimersOnlyLimitMs = 24LL * 60 * 60 * 1000;

enum class EventKind { kAction, kTimer, kWorker };

struct DueEvent {
  std::int64_t at_ms = 0;
  std::uint64_t order = 0;
  EventKind kind = EventKind::kAction;
  std::string window;
  std::string control;
  std::size_t worker = 0;
};

bool Earlier(const DueEvent& a, const DueEvent& b) {
  return a.at_ms < b.at_ms || (a.at_ms == b.at_ms && a.order < b.order);
}

void Consider(std::optional<DueEvent>& next, DueEvent candidate) {
  if (!next || Earlier(candidate, *next)) next = std::move(candidate);
}

std::optional<DueEvent> NextEvent(const RuntimeData& data) {
  std::optional<DueEvent> next;
  if (!data.actions.empty()) {
    auto [at_ms, order] = data.actions.begin()->first;
    next = DueEvent{at_ms, order, EventKind::kAction, "", "", 0};
  }
  for (const auto& [window_name, window] : data.windows) {
    for (const auto& [control_name, control] : window.controls) {
      if (!control.timer.running) continue;
      Consider(next, DueEvent{control.timer.due_ms, control.timer.order, EventKind::kTimer, window_name,
                              control_name, 0});
    }
  }
  for (std::size_t index = 0; index < data.workers.size(); ++index) {
    const WorkerThread& worker = data.workers[index];
    bool waits = worker.state == WorkerState::kReady || worker.state == WorkerState::kPaused;
    if (!waits || worker.free) continue;
    Consider(next, DueEvent{worker.wake_ms, worker.order, EventKind::kWorker, "", "", index});
  }
  return next;
}

// A timer keeps its rhythm: ticks that fell due while nothing was dispatched (the window thread
// was busy) come as one, and the next is due at the next beat of its period.
void RearmTimer(RuntimeData& data, ControlModel& timer) {
  const std::int64_t period = timer.timer.period_ms;
  const std::int64_t beats = (data.now_ms - timer.timer.due_ms) / period + 1;
  timer.timer.due_ms += beats * period;
  timer.timer.order = data.next_order++;
}

// Moves the clock to the event and takes it out of the queue (a tick re-arms its timer).
std::function<void()> TakeEvent(RuntimeData& data, const DueEvent& event) {
  MoveClock(data, event.at_ms);
  switch (event.kind) {
    case EventKind::kAction: {
      auto node = data.actions.extract(data.actions.begin());
      return std::move(node.mapped());
    }
    case EventKind::kWorker: {
      data.workers[event.worker].state = WorkerState::kRunning;
      return [index = event.worker] { RunWorkerTurn(index); };
    }
    case EventKind::kTimer: break;
  }
  RearmTimer(data, data.windows.at(event.window).controls.at(event.control));
  return [window = event.window, control = event.control] {
    DispatchEvent(window, control, gui::Event::kTimerTick, gui::EventArgs{});
  };
}

// With nothing queued: waits for a free worker to queue something; false when none can any
// more. Idle virtual time passes meanwhile, as it would on a real PC, so a worker waiting for the
// simulated clock gets on.
bool WaitForWork(std::unique_lock<std::mutex>& lock) {
  RuntimeState& runtime = Runtime();
  RuntimeData& data = runtime.data;
  auto something_queued = [&data] { return NextEvent(data).has_value(); };
  auto give_up_at = std::chrono::steady_clock::now() + kWorkLimit;
  while (!something_queued() && AnyWorkerRunning(data, kCountingFree) &&
         std::chrono::steady_clock::now() < give_up_at) {
    MoveClock(data, data.now_ms + kIdleStepMs);
    runtime.changed.wait_for(lock, kIdleStepReal, something_queued);
  }
  return something_queued();
}

// The program ended while the event ran: a pause or modal loop does not return into the handler
// that ran it; the outermost loop (or the test's step) catches the end.
void UnwindIfEnded() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  const RuntimeData& data = runtime.data;
  if (data.ended && gui::InsideNestedLoop()) throw headless::ProgramExit{data.exit_code};
}

}  // namespace

void MoveClock(RuntimeData& data, std::int64_t to_ms) {
  if (to_ms <= data.now_ms) return;
  sim::AdvanceClock(to_ms - data.now_ms);
  data.now_ms = to_ms;
}

void QueueAction(std::int64_t at_ms, std::function<void()> action) {
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    RuntimeData& data = runtime.data;
    data.actions.emplace(std::make_pair(at_ms, data.next_order++), std::move(action));
  }
  runtime.changed.notify_all();
}

void PostToWindowThread(std::function<void()> action) {
  std::int64_t now_ms = 0;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    now_ms = runtime.data.now_ms;
  }
  QueueAction(now_ms, std::move(action));
}

void StartTimer(RuntimeData& data, ControlModel& timer, std::int64_t period_ms) {
  timer.timer.running = period_ms > 0;
  timer.timer.period_ms = period_ms;
  timer.timer.due_ms = data.now_ms + period_ms;
  timer.timer.order = data.next_order++;
}

void AdvanceTo(std::int64_t target_ms) {
  RuntimeState& runtime = Runtime();
  while (true) {
    std::function<void()> event;
    {
      std::lock_guard<std::mutex> lock(runtime.lock);
      RuntimeData& data = runtime.data;
      std::optional<DueEvent> next = NextEvent(data);
      if (data.ended || !next || next->at_ms > target_ms) {
        MoveClock(data, target_ms);
        return;
      }
      event = TakeEvent(data, *next);
    }
    event();
    UnwindIfEnded();
  }
}

bool RunEventsUntil(const std::function<bool(RuntimeData&)>& done) {
  RuntimeState& runtime = Runtime();
  std::int64_t last_action_ms = 0;
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    last_action_ms = runtime.data.now_ms;
  }
  while (true) {
    std::function<void()> event;
    {
      std::unique_lock<std::mutex> lock(runtime.lock);
      RuntimeData& data = runtime.data;
      if (data.ended || done(data)) return true;
      std::optional<DueEvent> next = NextEvent(data);
      if (!next) {
        if (!WaitForWork(lock)) return false;
        continue;
      }
      bool action = next->kind == EventKind::kAction;
      if (!action && next->at_ms > last_action_ms + kTimersOnlyLimitMs) return false;
      if (action) last_action_ms = std::max(next->at_ms, data.now_ms);
      event = TakeEvent(data, *next);
    }
    event();
    UnwindIfEnded();
  }
}
