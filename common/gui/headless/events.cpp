/*
 * Keeps the bound event and close-request handlers in the run time's shared tables and runs them.
 * Binding first checks the names against the window's layout and aborts on unknown ones; binding
 * the same window, control and event again replaces the earlier handler. Dispatch and AskClose
 * copy the handler out under the lock and call it only after releasing it, so a handler can bind,
 * read, write or pause through the run time without deadlocking.
 */
#include "common/gui/headless/events.h"

#include <mutex>
#include <string>

#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"

void gui::BindEvent(std::string_view window, std::string_view control, gui::Event event,
                    gui::EventHandler handler) {
  const gui::WindowLayout& layout = KnownWindow(window);
  // An empty control name binds to the window itself and skips the check; otherwise a menu item
  // name is accepted as well as a control name.
  if (!control.empty() && layout.Find(control) == nullptr && !layout.HasMenuItem(control)) {
    HeadlessFault("window " + std::string(window) + " has no control or menu item " + std::string(control));
  }
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.handlers[{std::string(window), std::string(control), event}] = std::move(handler);
}

void gui::BindCloseRequest(std::string_view window, std::function<bool()> handler) {
  // Called only for its check, which aborts on an unknown window.
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.close_handlers[std::string(window)] = std::move(handler);
}

void DispatchEvent(std::string_view window, std::string_view control, gui::Event event,
                   const gui::EventArgs& args) {
  gui::EventHandler handler;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    auto found = runtime.data.handlers.find({std::string(window), std::string(control), event});
    if (found != runtime.data.handlers.end()) handler = found->second;
  }
  if (handler) handler(args);
}

bool AskClose(std::string_view window) {
  std::function<bool()> handler;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    auto found = runtime.data.close_handlers.find(window);
    if (found != runtime.data.close_handlers.end()) handler = found->second;
  }
  // A window with no close-request handler always allows the close.
  return !handler || handler();
}
