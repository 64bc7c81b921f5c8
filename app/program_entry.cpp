#include "app/program_entry.h"

#include "app/program_handlers.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/dylib.h"
#include "layout_names/MainWindow.h"

namespace {

void StartupRoutineBody() {}

}  // namespace

int StartupRoutine() {
  StartupRoutineBody();
  return 0;
}

int ProgramEntry() {
  // First of all: the program runs elevated, often from a download folder others may write to.
  platform::LoadLibrariesFromSystemFolderOnly();
  gui::InitializeRuntime();
  InitGlobals();
  gui::RegisterExitRoutine(FreeGlobals);
  StartupRoutine();
  BindProgramHandlers();
  gui::LoadStartupWindow(main_window::kWindow);
  gui::RunMessageLoop();
  return 0;
}
