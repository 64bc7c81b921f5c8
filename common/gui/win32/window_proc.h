// Every window of the run time is served by one window procedure: the window's C++ object is
// kept with the window (GWLP_USERDATA) and the procedure forwards each message to it.
#pragma once

#include <windows.h>

class MessageTarget {
 public:
  virtual ~MessageTarget() = default;
  // Receives every message of its window, WM_NCDESTROY last.
  virtual LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) = 0;
};

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
};

// Creates a window of the run time's window class whose messages go to target.
HWND CreateTargetWindow(MessageTarget& target, DWORD ex_style, DWORD style, const char* title,
                        const WindowPlace& place, HWND parent);
