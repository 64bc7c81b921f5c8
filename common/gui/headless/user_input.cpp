// What the user does, as tests script it: clicks reach only controls a user could click (shown,
// enabled, on a window not blocked by a modal window opened after it or by a box that is up). An
// action aimed at a window that has closed since it was scheduled is a fault of the test.
#include <mutex>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/events.h"
#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/scripted_action.h"
#include "common/gui/headless/window_loading.h"

namespace {

bool IsOn(const ControlModel& control, gui::Prop prop) {
  // Only a nonzero integer counts as on; a value of another type reads as off.
  const auto* value = std::get_if<std::int64_t>(&control.props.at(prop));
  return value != nullptr && *value != 0;
}

// Call with the lock held. The stale-target check may fault. Then the program must not have ended,
// and the window must be loaded, not closing and not blocked, and both shown and enabled. A named
// control must also be shown and enabled itself.
bool ClickableLocked(RuntimeData& data, std::string_view window, std::string_view control) {
  RequireScriptedTarget(data, window);
  WindowModel* model = LoadedWindow(data, window);
  if (data.ended || model == nullptr || model->closing || BlockedByModal(data, *model)) return false;
  if (!model->Shown("") || IsOn(model->self, gui::Prop::kDisabled)) return false;
  return control.empty() || (model->Shown(control) && !IsOn(model->Control(control), gui::Prop::kDisabled));
}

// Live means the window is loaded and not inside its own destroy, and the program has not ended.
// It also faults when the scripted action's target is stale.
bool WindowLive(std::string_view window) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RequireScriptedTarget(runtime.data, window);
  WindowModel* model = LoadedWindow(runtime.data, window);
  return !runtime.data.ended && model != nullptr && !model->closing;
}

// The user can reach the window's frame (Alt+F4, the close button): no modal window or box
// blocks it.
bool FrameReachable(std::string_view window) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  WindowModel* model = LoadedWindow(runtime.data, window);
  return model != nullptr && !BlockedByModal(runtime.data, *model);
}

const gui::ControlLayout& SkinFrame(std::string_view window) {
  for (const gui::ControlLayout& control : KnownWindow(window).controls) {
    if (control.kind == gui::ControlKind::kSkinFrame) return control;
  }
  // Faults when the layout has no skin frame control.
  HeadlessFault("window " + std::string(window) + " has no skin frame");
}

std::string StartWindowName() {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return runtime.data.start_window;
}

}  // namespace

namespace headless {

bool Clickable(std::string_view window, std::string_view control) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return ClickableLocked(runtime.data, window, control);
}

void Click(std::string_view window, std::string_view control) {
  RequireWindowThread("Click");
  RequireControl(window, control);
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    // A click on a control the user could not reach is dropped silently rather than treated as a
    // fault.
    if (!ClickableLocked(runtime.data, window, control)) return;
    ControlModel& target = LoadedWindow(runtime.data, window)->Control(control);
    if (target.layout != nullptr && target.layout->kind == gui::ControlKind::kCheckBox) {
      // The check box flips before dispatch, so its clicked handler sees the new state. The lock
      // is released first, because std::mutex is not recursive.
      target.props[gui::Prop::kChecked] = std::int64_t{IsOn(target, gui::Prop::kChecked) ? 0 : 1};
    }
  }
  DispatchEvent(window, control, gui::Event::kClicked, gui::EventArgs{});
}

void ClickCell(std::string_view window, std::string_view control, int row, int column) {
  RequireWindowThread("ClickCell");
  RequireControl(window, control);
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    if (!ClickableLocked(runtime.data, window, control)) return;
    const ListModel& list = LoadedWindow(runtime.data, window)->Control(control).list;
    // A cell click must land inside the rows and columns. For example, row 0, or column 3 of a
    // two-column list, faults instead of being dropped.
    bool inside = row >= 1 && row <= static_cast<int>(list.rows.size()) && column >= 1 &&
                  column <= static_cast<int>(list.columns.size());
    if (!inside) {
      HeadlessFault("list " + std::string(control) + " has no cell to click at " + std::to_string(row) + "," +
                    std::to_string(column));
    }
  }
  DispatchEvent(window, control, gui::Event::kCellClicked, gui::EventArgs{0, row, column});
}

void TrayEvent(std::string_view window, int code) {
  RequireWindowThread("TrayEvent");
  KnownWindow(window);
  // Tray events need a shown icon and a live window; modal blocking is not checked here.
  if (TrayIconShown(window) && WindowLive(window))
    DispatchEvent(window, "", gui::Event::kTray, gui::EventArgs{code});
}

void CaptionButton(std::string_view window, int button) {
  RequireWindowThread("CaptionButton");
  const gui::ControlLayout& frame = SkinFrame(window);
  // The caption buttons count as reachable only when the window's skin frame is clickable.
  if (!Clickable(window, frame.name)) return;
  // The close button asks the window to close as Alt+F4 does, through a posted message.
  if (button == gui::kCaptionClose) PostToWindowThread([name = std::string(window)] { RequestClose(name); });
  DispatchEvent(window, frame.name, gui::Event::kCaptionButton, gui::EventArgs{button});
}

void ChooseMenuItem(std::string_view window, std::string_view item) {
  RequireWindowThread("ChooseMenuItem");
  if (!KnownWindow(window).HasMenuItem(item)) {
    HeadlessFault("window " + std::string(window) + " has no menu item " + std::string(item));
  }
  // Menu items are checked against the layout only. A live window gets the click even while a
  // modal window is open.
  if (WindowLive(window)) DispatchEvent(window, item, gui::Event::kClicked, gui::EventArgs{});
}

void RequestClose(std::string_view window) {
  RequireWindowThread("RequestClose");
  KnownWindow(window);
  // The window closes only if it is live, no modal window or box blocks its frame, and AskClose
  // agrees.
  if (WindowLive(window) && FrameReachable(window) && AskClose(window)) DestroyLoadedWindow(window);
}

bool EndSession() {
  RequireWindowThread("EndSession");
  const std::string start = StartWindowName();
  // With no live start window, the session may end straight away.
  if (!WindowLive(start)) return true;
  // The start window's close answer can veto the end of the session.
  if (!AskClose(start)) return false;
  DestroyLoadedWindow(start);
  gui::EndProgram(0);
}

bool EndSessionRefusedElsewhere() {
  RequireWindowThread("EndSessionRefusedElsewhere");
  const std::string start = StartWindowName();
  // Returns false when the start window is not live or refuses to close. Otherwise it agreed but
  // the session end was refused elsewhere, so it is told so and stays loaded.
  if (!WindowLive(start) || !AskClose(start)) return false;
  DispatchEvent(start, "", gui::Event::kSessionEndRefused, gui::EventArgs{});
  return true;
}

}  // namespace headless
