/*
 * Keeps two lookup tables: event handlers keyed by window name, control name and event, and
 * close-request handlers keyed by window name. Binding goes through RunOnWindowThread and replaces
 * any handler already under the key. FireEvent copies the handler out before calling it, so a
 * handler that rebinds its own key does not destroy the function running.
 */
#include "common/gui/win32/event_registry.h"

#include <map>
#include <string>
#include <tuple>

#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

namespace {

using EventKey = std::tuple<std::string, std::string, gui::Event>;

std::map<EventKey, gui::EventHandler, std::less<>>& Handlers() {
  // Allocated and never deleted, so the table stays usable during static destruction at exit.
  static auto& handlers = *new std::map<EventKey, gui::EventHandler, std::less<>>;
  return handlers;
}

std::map<std::string, std::function<bool()>, std::less<>>& CloseRequests() {
  static auto& requests = *new std::map<std::string, std::function<bool()>, std::less<>>;
  return requests;
}

gui::EventHandler FindHandler(std::string_view window, std::string_view control, gui::Event event) {
  auto found = Handlers().find(EventKey{window, control, event});
  return found == Handlers().end() ? gui::EventHandler{} : found->second;
}

// Input the user gives a window whose destroyed event runs goes nowhere, so its shutdown steps
// run once whatever is clicked meanwhile.
bool RefusedWhileClosing(std::string_view window, gui::Event event) {
  // Creation, destruction and timer ticks still fire while closing.
  if (event == gui::Event::kCreated || event == gui::Event::kDestroyed || event == gui::Event::kTimerTick)
    return false;
  const TopWindow* top = FindTopWindow(window);
  return top != nullptr && top->Closing();
}

}  // namespace

void gui::BindEvent(std::string_view window, std::string_view control, gui::Event event,
                    gui::EventHandler handler) {
  RunOnWindowThread([&] { Handlers()[EventKey{window, control, event}] = std::move(handler); });
}

void gui::BindCloseRequest(std::string_view window, std::function<bool()> handler) {
  RunOnWindowThread([&] { CloseRequests()[std::string(window)] = std::move(handler); });
}

void FireEvent(std::string_view window, std::string_view control, gui::Event event,
               const gui::EventArgs& args) {
  if (RefusedWhileClosing(window, event)) return;
  const gui::EventHandler handler = FindHandler(window, control, event);
  if (handler) handler(args);
}

bool AskCloseRequest(std::string_view window) {
  // std::less<> lets the string_view look up the key without building a string.
  auto found = CloseRequests().find(window);
  if (found == CloseRequests().end()) return true;
  const std::function<bool()> handler = found->second;
  // No handler, or an empty one, lets the window close.
  return !handler || handler();
}
