#include "common/gui/headless/event_queue.h"

#include <chrono>
#include <optional>
#include <string>

#include "common/gui/headless/events.h"
#include "common/sim/sim_pc.h"

namespace {

// How long the window thread waits for running workers before moving time on; a worker that
// outlasts it is left to run beside virtual time from then on.
constexpr auto kSettleLimit = std::chrono::milliseconds(500);
// How long a loop with nothing queued waits for a worker to queue something.
constexpr auto kWorkLimit = std::chrono::seconds(60);
// Idle virtual time that passes per real wait while only slow workers run.
constexpr std::int64_t kIdleStepMs = 25;
constexpr auto kIdleStepReal = std::chrono::milliseconds(1);
// Virtual time a loop runs on timers alone before it counts as having nothing left to do.
constexpr std::int64_t kTimersOnlyLimitMs = 24LL * 60 * 60 * 1000;

struct DueEvent {
  std::int64_t at_ms = 0;
  std::uint64_t order = 0;
  bool is_timer = false;
  std::string window;
  std::string control;
};

bool Earlier(const DueEvent& a, const DueEvent& b) {
  return a.at_ms < b.at_ms || (a.at_ms == b.at_ms && a.order < b.order);
}

std::optional<DueEvent> NextEvent(const RuntimeData& data) {
  std::optional<DueEvent> next;
  if (!data.actions.empty()) {
    auto [at_ms, order] = data.actions.begin()->first;
    next = DueEvent{at_ms, order, false, "", ""};
  }
  for (const auto& [window_name, window] : data.windows) {
    for (const auto& [control_name, control] : window.controls) {
      if (!control.timer.running) continue;
      DueEvent tick{control.timer.due_ms, control.timer.order, true, window_name, control_name};
      if (!next || Earlier(tick, *next)) next = tick;
    }
  }
  return next;
}

void MoveClock(RuntimeData& data, std::int64_t to_ms) {
  if (to_ms <= data.now_ms) return;
  sim::AdvanceClock(to_ms - data.now_ms);
  data.now_ms = to_ms;
}

// Moves the clock to the event and takes it out of the queue (a tick re-arms its timer).
std::function<void()> TakeEvent(RuntimeData& data, const DueEvent& event) {
  MoveClock(data, event.at_ms);
  if (!event.is_timer) {
    auto node = data.actions.extract(data.actions.begin());
    return std::move(node.mapped());
  }
  ControlModel& timer = data.windows.at(event.window).controls.at(event.control);
  StartTimer(data, timer, timer.timer.period_ms);
  return [window = event.window, control = event.control] {
    DispatchEvent(window, control, Event::kTimerTick, EventArgs{});
  };
}

bool AnyWorkerRunning(const RuntimeData& data, bool counting_slow) {
  for (const WorkerThread& worker : data.workers) {
    if (worker.running && (counting_slow || !worker.slow)) return true;
  }
  return false;
}

void SettleWorkers() {
  RuntimeState& runtime = Runtime();
  std::unique_lock<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  auto settled = [&data] { return !AnyWorkerRunning(data, false); };
  if (runtime.changed.wait_for(lock, kSettleLimit, settled)) return;
  for (WorkerThread& worker : data.workers) worker.slow = worker.slow || worker.running;
}

// With nothing queued: waits for a worker to queue something; false when none can any more.
// While only slow workers run, idle virtual time passes meanwhile, as it would on a real PC, so
// a worker waiting for the simulated clock gets on.
bool WaitForWork(std::unique_lock<std::mutex>& lock) {
  RuntimeState& runtime = Runtime();
  RuntimeData& data = runtime.data;
  auto something_queued = [&data] { return NextEvent(data).has_value(); };
  auto give_up_at = std::chrono::steady_clock::now() + kWorkLimit;
  while (!something_queued() && AnyWorkerRunning(data, true) &&
         std::chrono::steady_clock::now() < give_up_at) {
    if (!AnyWorkerRunning(data, false)) MoveClock(data, data.now_ms + kIdleStepMs);
    runtime.changed.wait_for(lock, kIdleStepReal, something_queued);
  }
  return something_queued();
}

}  // namespace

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

NestedLoop::NestedLoop() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  ++runtime.data.pump_depth;
}

NestedLoop::~NestedLoop() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  --runtime.data.pump_depth;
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
    SettleWorkers();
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
    SettleWorkers();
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
      if (next->is_timer && next->at_ms > last_action_ms + kTimersOnlyLimitMs) return false;
      if (!next->is_timer) last_action_ms = std::max(next->at_ms, data.now_ms);
      event = TakeEvent(data, *next);
    }
    event();
  }
}
