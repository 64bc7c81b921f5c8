/*
 * Opens windows from their layouts on the window thread. For a modal showing, it keeps dispatching
 * messages until the window is gone. Once the start window is loaded, it owns every other window.
 * A modal window disables each other enabled loaded window and hands that list to the window,
 * which enables them again in Close.
 */
#include "common/gui/win32/window_loading.h"

#include <memory>
#include <string>
#include <vector>

#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/event_registry.h"
#include "common/gui/win32/message_loop.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

namespace {

HWND OwnerFor(std::string_view window) {
  const TopWindow* start = FindTopWindow(StartWindow());
  // There is no owner for the start window itself, or while no start window is loaded.
  return start == nullptr || start->Name() == window ? nullptr : start->Handle();
}

void LoadByName(std::string_view window, bool modal) {
  const gui::WindowLayout* layout = gui::FindWindowLayout(window);
  // An unknown window name does nothing.
  if (layout == nullptr) return;
  const bool opened = OpenWindow(*layout);
  if (!modal) return;
  // A second modal showing of an open window waits for it to close, as the first one does.
  if (opened) {
    RunModal(window);
  } else {
    WaitUntilClosed(window);
  }
}

}  // namespace

bool OpenWindow(const gui::WindowLayout& layout) {
  if (TopWindow* loaded = FindTopWindow(layout.name)) {
    SetForegroundWindow(loaded->Handle());
    // A false result tells LoadByName to wait for the open window rather than run a second
    // disabling pass.
    return false;
  }
  TopWindow& window = AddTopWindow(std::make_unique<TopWindow>(layout));
  // The window is created hidden and then shown, and only then is its created event raised.
  window.Create(OwnerFor(layout.name));
  ShowWindow(window.Handle(), SW_SHOW);
  FireEvent(layout.name, "", gui::Event::kCreated, {});
  return true;
}

void RunModal(std::string_view window) {
  TopWindow* modal = FindTopWindow(window);
  if (modal == nullptr) return;
  std::vector<HWND> disabled;
  for (TopWindow* other : TopWindows()) {
    // Windows that are already disabled are skipped. Closing this modal window then re-enables
    // only the windows it disabled itself, and leaves an outer modal window's list alone.
    if (other == modal || !IsWindowEnabled(other->Handle())) continue;
    EnableWindow(other->Handle(), FALSE);
    disabled.push_back(other->Handle());
  }
  modal->ReenableOnClose(std::move(disabled));
  WaitUntilClosed(window);
}

void WaitUntilClosed(std::string_view window) {
  // The nested loop marker is held for the whole wait, so closing the start window inside it ends
  // the program in TopWindow::Close.
  gui::NestedLoop nested;
  // The name is copied so it stays valid while windows close during the loop.
  const std::string name(window);
  RunLoopWhile([&] { return FindTopWindow(name) != nullptr; });
}

void gui::LoadStartupWindow(std::string_view window) {
  RunOnWindowThread([&] {
    SetStartWindow(window);
    LoadByName(window, gui::kModeless);
  });
}

void gui::LoadWindow(std::string_view window, bool modal) {
  RunOnWindowThread([&] { LoadByName(window, modal); });
}

void gui::UnloadWindow(std::string_view window) {
  RunOnWindowThread([&] {
    if (TopWindow* loaded = FindTopWindow(window)) loaded->Close();
  });
}

bool gui::IsWindowLoaded(std::string_view window) {
  return ResultOnWindowThread([&] { return FindTopWindow(window) != nullptr; });
}

void gui::ActivateControl(std::string_view window, std::string_view control) {
  RunOnWindowThread([&] {
    TopWindow* top = FindTopWindow(window);
    if (top == nullptr) return;
    SetForegroundWindow(top->Handle());
    const Control* target = control.empty() ? nullptr : top->Find(control);
    // Focus falls back to the window when the control name is empty or unknown, or the control has
    // no handle.
    SetFocus(target != nullptr && target->Handle() != nullptr ? target->Handle() : top->Handle());
  });
}
