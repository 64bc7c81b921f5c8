// The process entry and the start-up routine.
#pragma once

// Starts the run time, creates the state block, shows MainWindow and runs the message loop
// until the window is gone. Returns the exit code 0.
int ProgramEntry();

// The program's start-up routine; it does nothing and returns 0.
int StartupRoutine();
