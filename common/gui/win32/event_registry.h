// The handlers bound to the windows' events, by window, control and event. Window thread only
// (BindEvent and BindCloseRequest carry themselves over to it).
#pragma once

#include <string_view>

#include "common/gui/runtime.h"

// Runs the handler bound to the event, if any. The handler is copied first, so it may bind
// another or close the window that raised it.
void FireEvent(std::string_view window, std::string_view control, gui::Event event,
               const gui::EventArgs& args);
// The window's close request: true (close) when no handler is bound.
bool AskCloseRequest(std::string_view window);
