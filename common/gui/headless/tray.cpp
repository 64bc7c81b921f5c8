// The notification-area icon of the headless run time.
#include <mutex>

#include "common/gui/headless.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/runtime.h"
#include "common/gui/tray_tip.h"

void gui::SetTrayIcon(std::string_view window, std::string_view icon_bytes, const std::string& tip) {
  // Empty icon bytes mean the icon is removed rather than set.
  if (icon_bytes.empty()) {
    gui::RemoveTrayIcon(window);
    return;
  }
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  TrayIcon& icon = runtime.data.trays[std::string(window)];
  // An icon that is already shown stays shown when it is replaced, even while icons are refused. A
  // new icon shows only while the notification area accepts icons.
  const bool shown = icon.shown || !runtime.data.tray_icons_refused;
  icon = TrayIcon{std::string(icon_bytes), gui::CutTrayTip(tip), shown};
}

void gui::RemoveTrayIcon(std::string_view window) {
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.trays.erase(std::string(window));
}

bool gui::TrayIconPresent(std::string_view window) {
  KnownWindow(window);
  // An unknown window faults first. The answer is the same one tests read, so it is false after
  // the program has ended.
  return headless::TrayIconShown(window);
}

namespace headless {

void RefuseTrayIcons(bool refuse) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.tray_icons_refused = refuse;
}

void RestartTaskbar() {
  RequireWindowThread("RestartTaskbar");
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  for (auto& [window, icon] : runtime.data.trays) {
    // After a restart, every icon shows again only if icons are accepted now.
    icon.shown = !runtime.data.tray_icons_refused;
    // A hidden window whose icon could not come back would be out of reach: it is shown minimised.
    const auto model = runtime.data.windows.find(window);
    if (icon.shown || model == runtime.data.windows.end()) continue;
    ControlModel& self = model->second.self;
    // Only a window whose visible property is exactly integer 0 is changed; any other value is
    // left alone.
    if (self.Read(gui::Prop::kVisible) != gui::PropValue{std::int64_t{0}}) continue;
    self.props[gui::Prop::kVisible] = std::int64_t{1};
    self.props[gui::Prop::kPositionState] = std::int64_t{2};  // minimised
  }
}

}  // namespace headless
