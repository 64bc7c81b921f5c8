// A window's menu popped up at the mouse; the chosen item raises its kClicked event.
#include <windows.h>

#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/event_registry.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"
#include "common/text/encoding.h"

namespace {

// The number of the chosen item from 1, or 0 when the menu was dismissed.
int ChooseItem(HWND window, const gui::MenuLayout& menu) {
  HMENU popup = CreatePopupMenu();
  UINT id = 1;
  for (const std::string& item : menu.items) AppendMenuA(popup, MF_STRING, id++, Gbk(item).c_str());
  POINT cursor;
  GetCursorPos(&cursor);
  // A popup from the notification area only closes on a click elsewhere when its window is in front.
  SetForegroundWindow(window);
  gui::NestedLoop nested;
  const int chosen = static_cast<int>(TrackPopupMenu(popup, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                                     cursor.x, cursor.y, 0, window, nullptr));
  PostMessageA(window, WM_NULL, 0, 0);
  DestroyMenu(popup);
  return chosen;
}

}  // namespace

void gui::PopupMenu(std::string_view window, std::string_view menu) {
  RunOnWindowThread([&] {
    const TopWindow* top = FindTopWindow(window);
    const gui::MenuLayout* layout = top == nullptr ? nullptr : top->Layout().FindMenu(menu);
    if (layout == nullptr) return;
    const int chosen = ChooseItem(top->Handle(), *layout);
    if (chosen < 1) return;
    const std::string item = layout->items[static_cast<std::size_t>(chosen - 1)];
    FireEvent(top->Name(), item, gui::Event::kClicked, {});
  });
}
