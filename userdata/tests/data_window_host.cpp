// A Windows test program for the Wine test of the data windows: opens DataBackupWindow or
// DataRestoreWindow (named on its command line) as the start window over the real run time,
// with the data folder D:\dmrv, and ends when the window closes.
#include <cstdio>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "userdata/userdata_handlers.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: data_window_host <window>\n");
    return 2;
  }
  gui::InitializeRuntime();
  InitGlobals();
  State().data_dir = "D:\\dmrv";
  BindUserDataHandlers();
  gui::LoadStartupWindow(argv[1]);
  gui::RunMessageLoop();
  gui::RunExitRoutines();
  return 0;
}
