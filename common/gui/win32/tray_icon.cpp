#include "common/gui/win32/tray_icon.h"

#include <shellapi.h>

#include "common/gui/runtime.h"
#include "common/gui/tray_tip.h"
#include "common/gui/win32/icon_file.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

namespace {

constexpr UINT kIconId = 1;
// The record as every Windows version from 2000 on reads it.
constexpr DWORD kNotifyDataSize = NOTIFYICONDATAA_V2_SIZE;

}  // namespace

int TrayEventCode(LPARAM notification) {
  switch (static_cast<UINT>(notification)) {
    case WM_LBUTTONUP: return 1;
    case WM_LBUTTONDBLCLK: return 2;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: return 3;
    default: return 0;
  }
}

TrayIcon::~TrayIcon() {
  Remove();
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void TrayIcon::Show(HWND window, std::string_view icon_bytes, const std::string& tip) {
  HICON icon = IconFromFileBytes(icon_bytes, GetSystemMetrics(SM_CXSMICON));
  NOTIFYICONDATAA data = {};
  data.cbSize = kNotifyDataSize;
  data.hWnd = window;
  data.uID = kIconId;
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon;
  const std::string cut = CutTrayTip(tip);
  cut.copy(data.szTip, sizeof data.szTip - 1);
  shown_ = Shell_NotifyIconA(shown_ ? NIM_MODIFY : NIM_ADD, &data) != FALSE || shown_;
  window_ = window;
  if (icon_ != nullptr) DestroyIcon(icon_);
  icon_ = icon;
}

void TrayIcon::Remove() {
  if (!shown_) return;
  NOTIFYICONDATAA data = {};
  data.cbSize = kNotifyDataSize;
  data.hWnd = window_;
  data.uID = kIconId;
  Shell_NotifyIconA(NIM_DELETE, &data);
  shown_ = false;
}

void SetTrayIcon(std::string_view window, std::string_view icon_bytes, const std::string& tip) {
  RunOnWindowThread([&] {
    if (TopWindow* top = FindTopWindow(window)) top->Tray().Show(top->Handle(), icon_bytes, tip);
  });
}

void RemoveTrayIcon(std::string_view window) {
  RunOnWindowThread([&] {
    if (TopWindow* top = FindTopWindow(window)) top->Tray().Remove();
  });
}
