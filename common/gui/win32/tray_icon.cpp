/*
 * Keeps one notification-area icon per window, with id 1, and turns its callback notifications
 * into tray event codes. Show adds the icon the first time and modifies it after that. wanted_
 * remembers that an icon should exist, so AddAgain can put it back after the taskbar is
 * re-created, while shown_ tracks whether the shell holds it. The gui:: entry points run on the
 * window thread and act on the named window only when it is loaded.
 */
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

// An elevated program gets the broadcast only when it lets it pass the message filter (Windows
// Vista and later; the call is looked up, so older Windows run without it).
void LetTaskbarCreatedThrough(HWND window) {
  using FilterEx = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
  using Filter = BOOL(WINAPI*)(UINT, DWORD);
  constexpr DWORD kAllow = 1;
  HMODULE user32 = GetModuleHandleA("user32.dll");
  if (auto filter_ex = reinterpret_cast<FilterEx>(
          reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilterEx")))) {
    filter_ex(window, TaskbarCreatedMessage(), kAllow, nullptr);
  } else if (auto filter = reinterpret_cast<Filter>(
                 reinterpret_cast<void*>(GetProcAddress(user32, "ChangeWindowMessageFilter")))) {
    filter(TaskbarCreatedMessage(), kAllow);
  }
}

}  // namespace

UINT TaskbarCreatedMessage() {
  // Registered once; every process that registers the same name gets the same message number.
  static const UINT message = RegisterWindowMessageA("TaskbarCreated");
  return message;
}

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
  // The message filter is opened only on the first Show since construction or the last Remove.
  if (!wanted_) LetTaskbarCreatedThrough(window);
  HICON old_icon = icon_;
  window_ = window;
  icon_ = IconFromFileBytes(icon_bytes, GetSystemMetrics(SM_CXSMICON));
  tip_ = gui::CutTrayTip(tip);
  wanted_ = true;
  // If a modify fails, shown_ stays true because the previous icon is still there. If an add
  // fails, shown_ stays false.
  shown_ = Notify(shown_ ? NIM_MODIFY : NIM_ADD) || shown_;
  // The old icon handle is destroyed only after the shell has been handed the new one.
  if (old_icon != nullptr) DestroyIcon(old_icon);
}

void TrayIcon::AddAgain() {
  // The old taskbar took its icons with it.
  if (wanted_) shown_ = Notify(NIM_ADD);
}

bool TrayIcon::Notify(DWORD command) const {
  NOTIFYICONDATAA data = {};
  data.cbSize = kNotifyDataSize;
  data.hWnd = window_;
  data.uID = kIconId;
  data.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
  data.uCallbackMessage = kTrayCallbackMessage;
  data.hIcon = icon_;
  // At most the size of szTip minus one bytes are copied into the zeroed record, so the tip always
  // ends in a zero byte; a longer tip is cut.
  tip_.copy(data.szTip, sizeof data.szTip - 1);
  return Shell_NotifyIconA(command, &data) != FALSE;
}

void TrayIcon::Remove() {
  wanted_ = false;
  // wanted_ is cleared even when no icon is shown, so a later taskbar restart adds nothing back.
  if (!shown_) return;
  NOTIFYICONDATAA data = {};
  data.cbSize = kNotifyDataSize;
  data.hWnd = window_;
  data.uID = kIconId;
  Shell_NotifyIconA(NIM_DELETE, &data);
  shown_ = false;
}

void gui::SetTrayIcon(std::string_view window, std::string_view icon_bytes, const std::string& tip) {
  RunOnWindowThread([&] {
    if (TopWindow* top = FindTopWindow(window)) top->Tray().Show(top->Handle(), icon_bytes, tip);
  });
}

void gui::RemoveTrayIcon(std::string_view window) {
  RunOnWindowThread([&] {
    if (TopWindow* top = FindTopWindow(window)) top->Tray().Remove();
  });
}

bool gui::TrayIconPresent(std::string_view window) {
  bool present = false;
  RunOnWindowThread([&] {
    if (TopWindow* top = FindTopWindow(window)) present = top->Tray().Shown();
  });
  return present;
}
