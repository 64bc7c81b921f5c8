/*
 * Registers one window class on first use and routes every message of its windows to the
 * MessageTarget passed at creation. CreateTargetWindow hands the target over as the creation
 * parameter. The trampoline stores it in GWLP_USERDATA on WM_NCCREATE and reads it back for each
 * later message.
 */
#include "common/gui/win32/window_proc.h"

namespace {

constexpr char kClassName[] = "LanshiRuntimeWindow";

LRESULT CALLBACK Trampoline(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* target = reinterpret_cast<MessageTarget*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  // The stored target is cleared before the call, so WM_NCDESTROY still reaches the target while
  // any message after it finds none.
  if (message == WM_NCDESTROY) SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
  // Messages that arrive before WM_NCCREATE, or after WM_NCDESTROY, find no target and get default
  // handling.
  if (target == nullptr) return DefWindowProcA(hwnd, message, wparam, lparam);
  return target->OnMessage(hwnd, message, wparam, lparam);
}

void RegisterRuntimeClass() {
  // A function-local static registers the class once per process; a failed registration is not
  // retried.
  static const bool registered = [] {
    WNDCLASSEXA window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = Trampoline;
    window_class.hInstance = GetModuleHandleA(nullptr);
    window_class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    window_class.lpszClassName = kClassName;
    return RegisterClassExA(&window_class) != 0;
  }();
  (void)registered;
}

}  // namespace

HWND CreateTargetWindow(MessageTarget& target, DWORD ex_style, DWORD style, const char* title,
                        const WindowPlace& place, HWND parent) {
  RegisterRuntimeClass();
  return CreateWindowExA(ex_style, kClassName, title, style, place.x, place.y, place.width, place.height,
                         parent, nullptr, GetModuleHandleA(nullptr), &target);
}
