// Binds an event to a handler that needs none of the event's arguments.
#pragma once

#include <string_view>

#include "common/gui/runtime.h"

namespace gui {

inline void Bind(std::string_view window, std::string_view control, Event event, void (*handler)()) {
  BindEvent(window, control, event, [handler](const EventArgs&) { handler(); });
}

}  // namespace gui
