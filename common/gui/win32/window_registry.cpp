/*
 * Keeps the loaded windows in opening order, the start window's name, and the windows whose
 * handles are gone. RetireTopWindow moves a window's ownership from the loaded list to the retired
 * list, so its object outlives the WM_NCDESTROY handler that called it. FreeRetiredWindows later
 * frees all of them at once. Name lookups return the first match.
 */
#include "common/gui/win32/window_registry.h"

#include <algorithm>

#include "common/gui/win32/control.h"
#include "common/gui/win32/top_window.h"

namespace {

struct Registry {
  std::vector<std::unique_ptr<TopWindow>> loaded;
  std::vector<std::unique_ptr<TopWindow>> retired;
  std::string start_window;
};

Registry& TheRegistry() {
  // The registry is allocated and never deleted, so it stays usable while other static objects are
  // destroyed at exit.
  static auto& registry = *new Registry;
  return registry;
}

}  // namespace

TopWindow* FindTopWindow(std::string_view window) {
  for (const auto& loaded : TheRegistry().loaded) {
    if (loaded->Name() == window) return loaded.get();
  }
  return nullptr;
}

Control* FindControl(std::string_view window, std::string_view control) {
  TopWindow* top = FindTopWindow(window);
  return top == nullptr ? nullptr : top->Find(control);
}

TopWindow& AddTopWindow(std::unique_ptr<TopWindow> window) {
  TheRegistry().loaded.push_back(std::move(window));
  return *TheRegistry().loaded.back();
}

// Returns a copy of the pointers, so callers can keep looping while windows are added or retired.
std::vector<TopWindow*> TopWindows() {
  std::vector<TopWindow*> windows;
  for (const auto& loaded : TheRegistry().loaded) windows.push_back(loaded.get());
  return windows;
}

void RetireTopWindow(const TopWindow& window) {
  auto& loaded = TheRegistry().loaded;
  auto found =
      std::find_if(loaded.begin(), loaded.end(), [&](const auto& entry) { return entry.get() == &window; });
  // A window that is not loaded, for example one already retired, is ignored.
  if (found == loaded.end()) return;
  TheRegistry().retired.push_back(std::move(*found));
  loaded.erase(found);
}

void FreeRetiredWindows() {
  TheRegistry().retired.clear();
}

void SetStartWindow(std::string_view window) {
  TheRegistry().start_window = window;
}

const std::string& StartWindow() {
  return TheRegistry().start_window;
}
