// Loading windows from layouts: the start window is the owner of the others; a modal window
// disables the other windows and runs a message loop of its own until it is gone.
#pragma once

#include <string_view>

#include "common/gui/layout.h"

// Builds and shows the window and raises its created event. A window of that name already
// loaded is brought to the front instead (false then).
bool OpenWindow(const gui::WindowLayout& layout);
// Disables the other loaded windows and dispatches messages until the window is gone; they get
// their input back when it closes.
void RunModal(std::string_view window);
// Dispatches messages until the window is gone.
void WaitUntilClosed(std::string_view window);
