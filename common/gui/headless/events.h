// Handlers bound to window and control events, and how they are run (on the window thread,
// outside the run time's lock, so they may use the whole run time themselves).
#pragma once

#include <string_view>

#include "common/gui/runtime.h"

// Runs the handler bound to the event, if any.
void DispatchEvent(std::string_view window, std::string_view control, gui::Event event,
                   const gui::EventArgs& args);

// Asks the window's close-request handler; true when there is none.
bool AskClose(std::string_view window);
