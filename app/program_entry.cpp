#include "app/program_entry.h"

#include "app/main_window.h"
#include "app/program_handlers.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"

void StartupRoutineBody() {}

int StartupRoutine() {
  StartupRoutineBody();
  return 0;
}

int ProgramEntry() {
  InitializeRuntime();
  InitGlobals();
  RegisterExitRoutine(FreeGlobals);
  StartupRoutine();
  BindProgramHandlers();
  LoadStartupWindow(kMainWindow);
  RunMessageLoop();
  return 0;
}
