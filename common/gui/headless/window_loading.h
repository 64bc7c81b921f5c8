// Loading and closing windows in the headless run time.
#pragma once

#include <string_view>

// Destroys a loaded window: its destroyed event runs, then it is gone. When it was the start
// window the program is over (exit code 0); if that happened inside a pause or a modal loop,
// headless::ProgramExit unwinds to the outermost loop so the interrupted handler does not run on.
// The other windows still open are not closed (no destroyed event runs for them).
void DestroyLoadedWindow(std::string_view window);
