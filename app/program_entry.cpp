#include "app/program_entry.h"

#include "app/main_window.h"
#include "app/program_handlers.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/dylib.h"

namespace {

void StartupRoutineBody() {}

}  // namespace

int StartupRoutine() {
  StartupRoutineBody();
  return 0;
}

int ProgramEntry() {
  // First of all: the program runs elevated, often from a download folder others may write to.
  LoadLibrariesFromSystemFolderOnly();
  InitializeRuntime();
  InitGlobals();
  RegisterExitRoutine(FreeGlobals);
  StartupRoutine();
  BindProgramHandlers();
  LoadStartupWindow(kMainWindow);
  RunMessageLoop();
  return 0;
}
