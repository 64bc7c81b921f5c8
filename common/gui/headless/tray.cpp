// The notification-area icon of the headless run time.
#include <mutex>

#include "common/gui/headless/runtime_state.h"
#include "common/gui/runtime.h"
#include "common/gui/tray_tip.h"

void SetTrayIcon(std::string_view window, std::string_view icon_bytes, const std::string& tip) {
  if (icon_bytes.empty()) {
    RemoveTrayIcon(window);
    return;
  }
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.trays[std::string(window)] = TrayIcon{std::string(icon_bytes), CutTrayTip(tip)};
}

void RemoveTrayIcon(std::string_view window) {
  KnownWindow(window);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.trays.erase(std::string(window));
}
