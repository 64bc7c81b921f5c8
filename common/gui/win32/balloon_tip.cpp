/*
 * Puts one tracking tool on a balloon-style tooltip owned by the top window, with the control's
 * own hidden window standing as the tool. Show drops any tool already shown, adds a new one at a
 * screen point and starts a hide timer on that window. When the timer's WM_TIMER arrives, it calls
 * Hide, which deactivates and removes the tool. gui::ShowBalloonTip hands the work to
 * RunOnWindowThread, looks the control up by window and control name, and does nothing if none
 * matches.
 */
#include "common/gui/win32/balloon_tip.h"

#include <commctrl.h>

#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

namespace {

constexpr UINT_PTR kToolId = 1;
constexpr UINT_PTR kHideTimerId = 1;
constexpr UINT kShownMs = 8000;
constexpr LPARAM kMaxTipWidth = 320;

}  // namespace

BalloonTip::BalloonTip(TopWindow& window, const gui::ControlLayout& layout) : Control(window, layout) {}

void BalloonTip::Create(HWND parent) {
  Control::Create(parent);
  tooltip_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                             WS_POPUP | TTS_NOPREFIX | TTS_BALLOON | TTS_ALWAYSTIP, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window().Handle(), nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  // Setting a maximum width lets long text wrap onto several lines within 320 pixels.
  SendMessageA(tooltip_, TTM_SETMAXTIPWIDTH, 0, kMaxTipWidth);
}

void BalloonTip::Show(const std::string& title, const std::string& text, int x, int y) {
  Hide();
  // The tool's text points into text_, so text_ must stay alive while the tool exists.
  text_ = text;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = Handle();
  tool.uId = kToolId;
  tool.lpszText = text_.data();
  SendMessageA(tooltip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageA(tooltip_, TTM_SETTITLEA, TTI_NONE, reinterpret_cast<LPARAM>(title.c_str()));
  SendMessageA(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  SendMessageA(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  SetTimer(Handle(), kHideTimerId, kShownMs, nullptr);
}

void BalloonTip::Hide() {
  // Before Create there is no tooltip to send messages to.
  if (tooltip_ == nullptr) return;
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = Handle();
  tool.uId = kToolId;
  SendMessageA(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  SendMessageA(tooltip_, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  KillTimer(Handle(), kHideTimerId);
}

LRESULT BalloonTip::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_TIMER || wparam != kHideTimerId) return Control::OnMessage(hwnd, message, wparam, lparam);
  Hide();
  return 0;
}

void gui::ShowBalloonTip(std::string_view window, std::string_view control, const std::string& title,
                         const std::string& text, int x, int y) {
  RunOnWindowThread([&] {
    if (auto* balloon = FindControlOf<BalloonTip>(window, control)) balloon->Show(title, text, x, y);
  });
}
