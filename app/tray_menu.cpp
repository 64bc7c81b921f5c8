/*
 * Hides MainWindow to the notification area from the skin frame's minimise button, and shows it
 * again from the tray icon or its menu. Hiding and showing both go through SetWindowShown, which
 * writes the visible flag first and then the position state. When no tray icon of the window
 * exists, the minimise button only sets the minimised position state and the window stays visible.
 */
#include "app/tray_menu.h"

#include "common/gui/runtime.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr int kPositionCentred = 1;
constexpr int kPositionMinimised = 2;

void SetWindowShown(bool visible, int position_state) {
  gui::WriteControlProperty(main_window::kWindow, "", gui::Prop::kVisible, std::int64_t{visible ? 1 : 0});
  gui::WriteControlProperty(main_window::kWindow, "", gui::Prop::kPositionState,
                            std::int64_t{position_state});
}

}  // namespace

void OnSkinWindowEvent(int button) {
  // Only the minimise button is handled here; every other caption button returns without any
  // change.
  if (button != gui::kCaptionMinimise) return;
  if (gui::TrayIconPresent(main_window::kWindow)) {
    SetWindowShown(false, kPositionMinimised);
    return;
  }
  // Nothing would bring a hidden window back: it is minimised to the taskbar instead.
  gui::WriteControlProperty(main_window::kWindow, "", gui::Prop::kPositionState,
                            std::int64_t{kPositionMinimised});
}

void OnTrayEvent(int code) {
  switch (code) {
    case kTrayLeftUp:
    case kTrayLeftDoubleClick: OnTrayShowSelected(); break;
    case kTrayRightUp: gui::PopupMenu(main_window::kWindow, main_window::kTrayMenu); break;
    default: break;
  }
}

void OnTrayShowSelected() {
  SetWindowShown(true, kPositionCentred);
}
