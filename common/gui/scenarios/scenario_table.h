// The run time's conformance table: scenarios that script what the program, its workers and the
// user do, each with the trace and exit code Windows gives. The same table runs natively against
// the headless run time and as a Win32 program under Wine; both must give these traces.
//
// A scenario runs like a program: its run binds handlers, loads the start window TestMain and
// runs the message loop; the harness then ends the program (EndProgram(0)) and logs "exit
// routines" from an exit routine.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/gui/scenarios/user_script.h"

struct Scenario {
  const char* name;
  void (*run)(UserScript& script);
  std::vector<std::string> trace;
  int exit_code = 0;
  bool marker_allowed = false;  // false: the code that would write the marker must never run
};

const std::vector<Scenario>& Scenarios();
// Test output names the scenario.
void PrintTo(const Scenario& scenario, std::ostream* out);

// The exit routine every harness registers.
void LogExitRoutines();
