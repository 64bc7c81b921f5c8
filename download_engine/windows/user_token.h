// What the engine's pipe needs to know about the user the process runs as.
#pragma once

#include <string>

namespace engine_pipe {

// The user's SID as text ("S-1-5-21-..."); empty when it cannot be read.
std::wstring CurrentUserSid();

// A mandatory-label part of a security descriptor ("S:(ML;;NW;;;HI)") that keeps processes of a
// lower integrity level than this one from writing to an object; empty at medium level or below,
// where the default label already does that.
std::wstring OwnIntegrityLabel();

}  // namespace engine_pipe
