/*
 * Gives the whole headless run time one shared RuntimeState, built on first use by a
 * function-local static, and the checks that turn misuse into a fault: a call from the wrong
 * thread, an unknown window layout or an unknown control. Window order grows with each load, so a
 * window is blocked while any box is up or while a later-loaded modal window is open.
 */
#include "common/gui/headless/runtime_state.h"

#include "common/gui/headless/fault.h"

RuntimeState& Runtime() {
  static RuntimeState state;
  return state;
}

bool OnWindowThread() {
  return Runtime().window_thread.load() == std::this_thread::get_id();
}

void RequireWindowThread(const char* operation) {
  if (!OnWindowThread()) HeadlessFault(std::string(operation) + " called on a worker thread");
}

const gui::WindowLayout& KnownWindow(std::string_view window) {
  const gui::WindowLayout* layout = gui::FindWindowLayout(window);
  if (layout == nullptr) HeadlessFault("no window layout named " + std::string(window));
  return *layout;
}

void RequireControl(std::string_view window, std::string_view control) {
  const gui::WindowLayout& layout = KnownWindow(window);
  // An empty control name stands for the window itself, so it passes whenever the layout exists.
  if (!control.empty() && layout.Find(control) == nullptr) {
    HeadlessFault("window " + std::string(window) + " has no control " + std::string(control));
  }
}

bool BlockedByModal(const RuntimeData& data, const WindowModel& window) {
  if (data.modal_boxes_up > 0) return true;
  for (const auto& [name, other] : data.windows) {
    if (other.modal && other.order > window.order) return true;
  }
  return false;
}

WindowModel* LoadedWindow(RuntimeData& data, std::string_view window) {
  auto found = data.windows.find(window);
  return found == data.windows.end() ? nullptr : &found->second;
}
