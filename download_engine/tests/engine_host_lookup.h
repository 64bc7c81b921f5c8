// The Wine driver's view of the engine's host process, through the program's own helpers for
// finding and ending a process by name (kept apart from <windows.h>, whose names they share).
#pragma once

namespace engine_driver {

// The host's process id, 0 when it is not running.
int HostProcessId();
// Ends the process; true when the end was requested.
bool EndProcess(int process_id);

}  // namespace engine_driver
