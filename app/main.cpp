// The Windows program's entry: the run time's start, then the program's entry, then the exit
// routines as the process ends.
#include "app/program_entry.h"
#include "common/gui/runtime.h"

int main() {
  int exit_code = ProgramEntry();
  RunExitRoutines();
  return exit_code;
}
