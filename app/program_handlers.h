// Connects every window event the program handles to its handler routine, before the first
// window is loaded.
#pragma once

void BindProgramHandlers();
