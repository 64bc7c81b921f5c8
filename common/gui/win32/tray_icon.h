// A window's notification-area icon with its tip; its clicks come to the window as the tray
// callback message and become the tray event codes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

// The message the icon sends its window.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x41;

// The tray event code of a notification: 1 left button up, 2 left double click, 3 right button
// up or context menu; 0 for every other notification.
int TrayEventCode(LPARAM notification);

class TrayIcon {
 public:
  TrayIcon() = default;
  ~TrayIcon();
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  // Shows the icon (from icon file bytes) with the tip, or replaces the one shown.
  void Show(HWND window, std::string_view icon_bytes, const std::string& tip);
  void Remove();
  bool Shown() const { return shown_; }

 private:
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  bool shown_ = false;
};
