/*
 * Drives a scenario as a user would, from timers on a hidden message-only window that fire only
 * while the program pumps messages. The first tick starts the clock. After that, each 10 ms poll
 * records newly opened skinned or system message boxes and runs at most one scheduled action that
 * is due; only when no action is due does it answer at most one box whose delay has passed. A
 * global pointer lets the static timer procedure reach the live script.
 */
#include "common/gui/win32/tests/win32_user_script.h"

#include <algorithm>
#include <cstdio>

#include "common/gui/runtime.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/tray_icon.h"
#include "common/gui/win32/window_registry.h"

namespace {

constexpr UINT kPollMs = 10;
constexpr UINT_PTR kStartTimer = 1;
constexpr UINT_PTR kPollTimer = 2;
constexpr char kSkinBoxPrefix[] = "SkinMessageBox";
// Set by the constructor and cleared by the destructor; the timer procedure passes timers on to
// DefWindowProcA while it is null.
Win32UserScript* the_script = nullptr;

bool TakesInput(HWND hwnd) {
  return hwnd != nullptr && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

void ClickAt(HWND hwnd, int x, int y) {
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

HWND InputWindow(std::string_view window) {
  const TopWindow* top = FindTopWindow(window);
  return top != nullptr && TakesInput(top->Handle()) ? top->Handle() : nullptr;
}

BOOL CALLBACK CollectSystemBox(HWND hwnd, LPARAM found) {
  char name[16] = {};
  GetClassNameA(hwnd, name, sizeof name);
  // #32770 is the class of system dialog boxes such as MessageBox; only visible ones on this
  // thread are collected.
  if (std::string(name) == "#32770" && IsWindowVisible(hwnd))
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(hwnd);
  return TRUE;
}

}  // namespace

Win32UserScript::Win32UserScript(std::string marker_path) : marker_path_(std::move(marker_path)) {
  the_script = this;
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = TimerProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "ScenarioUserTimers";
  RegisterClassA(&window_class);
  timer_window_ = CreateWindowExA(0, window_class.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  window_class.hInstance, nullptr);
  // The clock starts at the first tick, not here, and that tick arrives only once a message loop
  // runs; At times count from then.
  SetTimer(timer_window_, kStartTimer, USER_TIMER_MINIMUM, nullptr);
}

LRESULT CALLBACK Win32UserScript::TimerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_TIMER || the_script == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  if (wparam == kStartTimer) {
    the_script->Start();
  } else {
    the_script->Poll();
  }
  return 0;
}

void Win32UserScript::Start() {
  KillTimer(timer_window_, kStartTimer);
  started_ = true;
  start_ = GetTickCount();
  SetTimer(timer_window_, kPollTimer, kPollMs, nullptr);
}

Win32UserScript::~Win32UserScript() {
  DestroyWindow(timer_window_);
  the_script = nullptr;
}

void Win32UserScript::At(std::int64_t ms, std::function<void()> action) {
  actions_.emplace(ms, std::move(action));
}

std::function<void()> Win32UserScript::TakeDueAction() {
  // Actions are kept ordered by time, so only the earliest can be due. For an action at 300 ms,
  // every call before 300 ms have passed since Start returns nothing.
  if (!started_ || actions_.empty()) return nullptr;
  auto first = actions_.begin();
  // Unsigned subtraction keeps the elapsed time right across a GetTickCount wrap.
  if (static_cast<std::int64_t>(GetTickCount() - start_) < first->first) return nullptr;
  std::function<void()> action = std::move(first->second);
  actions_.erase(first);
  return action;
}

bool Win32UserScript::Click(std::string_view window, std::string_view control) {
  // Both the top window and the control must be visible and enabled; otherwise no click is sent
  // and the call returns false.
  if (InputWindow(window) == nullptr) return false;
  const Control* target = FindControl(window, control);
  if (target == nullptr || !TakesInput(target->Handle())) return false;
  RECT area;
  GetClientRect(target->Handle(), &area);
  ClickAt(target->Handle(), area.right / 2, area.bottom / 2);
  return true;
}

void Win32UserScript::Tray(std::string_view window, int code) {
  const TopWindow* top = FindTopWindow(window);
  if (top == nullptr) return;
  // Code 1 becomes a left release and code 2 a double click; any other code becomes a right
  // release.
  const LPARAM notification = code == 1 ? WM_LBUTTONUP : code == 2 ? WM_LBUTTONDBLCLK : WM_RBUTTONUP;
  SendMessageA(top->Handle(), kTrayCallbackMessage, 1, notification);
}

void Win32UserScript::PressCloseButton(std::string_view window) {
  const TopWindow* top = FindTopWindow(window);
  if (top == nullptr || InputWindow(window) == nullptr) return;
  for (const auto& control : top->Controls()) {
    if (control->Layout().kind != gui::ControlKind::kSkinFrame) continue;
    RECT area;
    GetClientRect(control->Handle(), &area);
    // Only the first skin frame of the window is clicked; a window without one gets no click.
    ClickAt(control->Handle(), area.right - 16, 15);  // the close button, right in the caption band
    return;
  }
}

void Win32UserScript::AltF4(std::string_view window) {
  if (HWND hwnd = InputWindow(window)) SendMessageA(hwnd, WM_CLOSE, 0, 0);
}

void Win32UserScript::AnswerBoxAfter(std::int64_t ms, int answer) {
  answers_.push_back({ms, answer});
}

void Win32UserScript::Busy(std::int64_t ms) {
  // Sleep blocks this thread, so no messages or timers run while it is busy.
  Sleep(static_cast<DWORD>(ms));
}

void Win32UserScript::EndSession() {
  std::vector<HWND> windows;
  for (const TopWindow* top : TopWindows()) windows.push_back(top->Handle());
  bool may_end = true;
  for (HWND hwnd : windows) {
    // Querying stops at the first window that refuses.
    if (SendMessageA(hwnd, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) == FALSE) {
      may_end = false;
      break;
    }
  }
  // Every window then gets WM_ENDSESSION with the overall outcome, which is TRUE only if no window
  // refused.
  for (HWND hwnd : windows) SendMessageA(hwnd, WM_ENDSESSION, may_end ? TRUE : FALSE, ENDSESSION_LOGOFF);
}

void Win32UserScript::WriteMarker() {
  // Creates or truncates an empty file; only its existence is checked.
  if (std::FILE* marker = std::fopen(marker_path_.c_str(), "wb")) std::fclose(marker);
}

void Win32UserScript::Poll() {
  FindNewBoxes();
  // Running an action ends the poll, so boxes are answered only in polls where no action is due.
  if (std::function<void()> action = TakeDueAction()) {
    action();
    return;
  }
  AnswerDueBoxes();
}

void Win32UserScript::Track(HWND hwnd, const std::string& skinned_name) {
  // A box found while no answer is queued is not marked as seen, so it can still take an answer
  // queued later. Each tracked box takes the oldest queued answer, in the order the boxes are
  // found.
  if (std::find(seen_.begin(), seen_.end(), hwnd) != seen_.end() || answers_.empty()) return;
  seen_.push_back(hwnd);
  const ScriptedAnswer answer = answers_.front();
  answers_.pop_front();
  // Due time is the tick count at discovery plus the answer's delay; a box found at 5000 with
  // after_ms 200 is answered from 5200 on.
  boxes_.push_back({hwnd, skinned_name, GetTickCount() + static_cast<DWORD>(answer.after_ms), answer.answer});
}

void Win32UserScript::FindNewBoxes() {
  for (const TopWindow* top : TopWindows()) {
    if (top->Name().rfind(kSkinBoxPrefix, 0) == 0) Track(top->Handle(), top->Name());
  }
  std::vector<HWND> system_boxes;
  EnumThreadWindows(GetCurrentThreadId(), CollectSystemBox, reinterpret_cast<LPARAM>(&system_boxes));
  for (HWND hwnd : system_boxes) Track(hwnd, "");
}

void Win32UserScript::AnswerDueBoxes() {
  const DWORD now = GetTickCount();
  for (std::size_t i = 0; i < boxes_.size(); ++i) {
    const OpenBox box = boxes_[i];
    if (!IsWindow(box.hwnd)) {
      // i-- makes the loop look again at the element that moved into this slot.
      boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i--));
      continue;
    }
    // The signed difference stays right across a tick-count wrap; a disabled box is skipped until
    // it is enabled again.
    if (static_cast<LONG>(now - box.due) < 0 || !IsWindowEnabled(box.hwnd)) continue;
    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
    Answer(box);
    return;  // the answer ran handlers; look again at the next poll
  }
}

void Win32UserScript::Answer(const OpenBox& box) {
  const bool ok = box.answer == gui::kAnswerOk;
  if (!box.skinned_name.empty()) {
    // A skinned box is answered by clicking its ok or cancel control, found through the box's
    // window name.
    Click(box.skinned_name, ok ? "ok" : "cancel");
    return;
  }
  // A system box is answered by posting a button command: IDOK for kAnswerOk, IDCANCEL for any
  // other answer.
  PostMessageA(box.hwnd, WM_COMMAND, MAKEWPARAM(ok ? IDOK : IDCANCEL, BN_CLICKED), 0);
}
