// The loaded windows by name, the start window, and windows already destroyed whose objects
// wait to be freed where no handler of theirs can still be running. Window thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Control;
class TopWindow;

TopWindow* FindTopWindow(std::string_view window);
// The window, or with a control name that control; null when either is not loaded.
Control* FindControl(std::string_view window, std::string_view control);
// The control when it is of that kind, else null.
template <typename Kind>
Kind* FindControlOf(std::string_view window, std::string_view control) {
  return dynamic_cast<Kind*>(FindControl(window, control));
}
TopWindow& AddTopWindow(std::unique_ptr<TopWindow> window);
std::vector<TopWindow*> TopWindows();
// Called when the window's handle is gone: it is no longer loaded.
void RetireTopWindow(const TopWindow& window);
// Frees retired windows; only called where no window's handler is on the stack.
void FreeRetiredWindows();

void SetStartWindow(std::string_view window);
const std::string& StartWindow();
