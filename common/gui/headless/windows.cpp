/*
 * Loads, closes and queries windows on the headless run time's shared state. Each model is built
 * and registered under runtime.lock. The created or destroyed event is dispatched with that lock
 * released, so a handler that calls back into these functions does not block on the non-recursive
 * mutex. A modal load runs a nested event loop until its window is gone, and closing the start
 * window ends the program.
 */
#include "common/gui/headless/windows.h"

#include <mutex>
#include <string>

#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/events.h"
#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"

namespace {

void CreateWindowModel(std::string_view window, bool modal) {
  const WindowLayout& layout = KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  if (LoadedWindow(data, window) != nullptr)
    HeadlessFault("window " + std::string(window) + " is already loaded");
  WindowModel model = BuildWindowModel(layout);
  model.modal = modal;
  model.order = data.next_order++;
  // Timer controls start ticking as soon as the model exists, at the period written in the layout.
  for (auto& [name, control] : model.controls) {
    if (control.layout->kind == ControlKind::kTimer) StartTimer(data, control, control.layout->timer_period);
  }
  data.windows.emplace(std::string(window), std::move(model));
}

void BuildAndCreate(std::string_view window, bool modal) {
  CreateWindowModel(window, modal);
  DispatchEvent(window, "", Event::kCreated, EventArgs{});
}

}  // namespace

void CloseWindow(std::string_view window) {
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    WindowModel* model = LoadedWindow(runtime.data, window);
    // closing stops a second destroyed event when the destroyed handler, or anything it triggers,
    // asks to close the same window again.
    if (model == nullptr || model->closing) return;
    model->closing = true;
  }
  DispatchEvent(window, "", Event::kDestroyed, EventArgs{});
  bool unwind = false;
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    RuntimeData& data = runtime.data;
    data.windows.erase(data.windows.find(window));
    // !data.ended keeps the first end of the program in force. Unwinding is needed only while a
    // pause or modal loop runs, that is, when pump_depth is above 0.
    if (window == data.start_window && !data.ended) {
      data.ended = true;
      data.exit_code = 0;
      unwind = data.pump_depth > 0;
    }
  }
  // Threads waiting on changed are woken before the throw, so they see the window gone even when
  // the call unwinds.
  runtime.changed.notify_all();
  if (unwind) throw headless::ProgramExit{0};
}

void LoadStartupWindow(std::string_view window) {
  RequireWindowThread("LoadStartupWindow");
  KnownWindow(window);
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    // Recorded before the created event, so closing the start window inside its own created
    // handler ends the program.
    runtime.data.start_window = std::string(window);
  }
  BuildAndCreate(window, false);
}

void LoadWindow(std::string_view window, bool modal) {
  RequireWindowThread("LoadWindow");
  BuildAndCreate(window, modal);
  if (!modal) return;
  NestedLoop nested;
  bool closed = RunEventsUntil([window](RuntimeData& data) { return LoadedWindow(data, window) == nullptr; });
  if (!closed) {
    HeadlessFault("modal window " + std::string(window) +
                  " is open and nothing left to run can close it (no scripted action, worker or timer)");
  }
}

void UnloadWindow(std::string_view window) {
  KnownWindow(window);
  if (!OnWindowThread()) {
    // The name is copied into the task because the view may not outlive this call. The window
    // closes later, on the window thread.
    PostToWindowThread([name = std::string(window)] { UnloadWindow(name); });
    return;
  }
  CloseWindow(window);
}

bool IsWindowLoaded(std::string_view window) {
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return LoadedWindow(runtime.data, window) != nullptr;
}
