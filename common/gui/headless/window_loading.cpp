/*
 * Loads and destroys window models and runs the events around them. Loading builds the model and
 * starts its timers under the lock, then dispatches the created event outside it; loading a window
 * that is already loaded only records an activation. A modal load runs events in a nested loop
 * until the window is gone. Destroying marks the window closing, dispatches destroyed and then
 * erases it. Destroying the start window ends the program and frees the workers, and inside a
 * nested loop it throws ProgramExit.
 */
#include "common/gui/headless/window_loading.h"

#include <mutex>
#include <string>

#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/events.h"
#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/nested_loop.h"

namespace {

// Builds the model; false (and the window is brought to the front) when it is loaded already.
bool CreateWindowModel(std::string_view window, bool modal) {
  const gui::WindowLayout& layout = KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  if (LoadedWindow(data, window) != nullptr) {
    data.activations.push_back({std::string(window), ""});
    return false;
  }
  WindowModel model = BuildWindowModel(layout);
  model.modal = modal;
  // The order value ranks windows for modal blocking. The instance number tells a reloaded window
  // apart from an earlier one with the same name.
  model.order = data.next_order++;
  model.instance = data.next_instance++;
  for (auto& [name, control] : model.controls) {
    if (control.layout->kind == gui::ControlKind::kTimer)
      StartTimer(data, control, control.layout->timer_period);
  }
  data.windows.emplace(std::string(window), std::move(model));
  return true;
}

void BuildAndCreate(std::string_view window, bool modal) {
  if (CreateWindowModel(window, modal)) DispatchEvent(window, "", gui::Event::kCreated, gui::EventArgs{});
}

}  // namespace

void DestroyLoadedWindow(std::string_view window) {
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    WindowModel* model = LoadedWindow(runtime.data, window);
    // The closing flag makes a second destroy, such as one from inside the destroyed handler,
    // return at once.
    if (model == nullptr || model->closing) return;
    model->closing = true;
  }
  DispatchEvent(window, "", gui::Event::kDestroyed, gui::EventArgs{});
  bool unwind = false;
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    RuntimeData& data = runtime.data;
    // The window is erased only after its handler has run, so the handler can still find and read
    // it.
    data.windows.erase(data.windows.find(window));
    if (window == data.start_window && !data.ended) {
      data.ended = true;
      data.exit_code = 0;
      // An exception is thrown only when a nested loop is active; otherwise the ended flag is
      // simply set.
      unwind = gui::InsideNestedLoop();
      ReleaseWorkers(data);
    }
  }
  // Waiters on changed, such as a modal load's loop or workers, are woken once the erase is
  // visible.
  runtime.changed.notify_all();
  if (unwind) throw headless::ProgramExit{0};
}

void gui::LoadStartupWindow(std::string_view window) {
  RequireWindowThread("LoadStartupWindow");
  KnownWindow(window);
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    runtime.data.start_window = std::string(window);
  }
  BuildAndCreate(window, gui::kModeless);
}

void gui::LoadWindow(std::string_view window, bool modal) {
  RequireWindowThread("LoadWindow");
  BuildAndCreate(window, modal);
  if (!modal) return;
  gui::NestedLoop nested;
  // A false result means events ran out before the modal window closed.
  bool closed = RunEventsUntil([window](RuntimeData& data) { return LoadedWindow(data, window) == nullptr; });
  if (!closed) {
    HeadlessFault("modal window " + std::string(window) +
                  " is open and nothing left to run can close it (no scripted action, worker or timer)");
  }
}

void gui::UnloadWindow(std::string_view window) {
  KnownWindow(window);
  if (!OnWindowThread()) {
    // From any other thread, the destroy is sent to the window thread. A scheduled worker waits
    // until it has run, and any other thread just posts it.
    SendToWindowThread([name = std::string(window)] { DestroyLoadedWindow(name); });
    return;
  }
  DestroyLoadedWindow(window);
}

bool gui::IsWindowLoaded(std::string_view window) {
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return LoadedWindow(runtime.data, window) != nullptr;
}
