// A window's notification-area icon with its tip; its clicks come to the window as the tray
// callback message and become the tray event codes.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

// The message the icon sends its window.
inline constexpr UINT kTrayCallbackMessage = WM_APP + 0x41;

// The message Explorer broadcasts when it has re-created the taskbar (after a restart): every
// icon has to be added again.
UINT TaskbarCreatedMessage();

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
  // The taskbar was re-created: adds the icon again when one is wanted.
  void AddAgain();
  bool Shown() const { return shown_; }

 private:
  // NIM_ADD or NIM_MODIFY with the icon, tip and callback; true when the shell took it.
  bool Notify(DWORD command) const;

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  std::string tip_;
  bool wanted_ = false;
  bool shown_ = false;
};
