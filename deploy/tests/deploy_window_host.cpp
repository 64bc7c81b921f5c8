// A Windows test program for the Wine test of the deploy: opens the deploy window named on its
// command line (RestartCountdownWindow, SystemBackupWindow or SystemRestoreWindow) as the start
// window over the real run time, with the program state that a reinstall of the image "win7"
// has at that point (the data folder D:\dmrv, or the folder given after the window's name), and
// ends when the window closes or the session ends.
#include <cstdio>
#include <string>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "deploy/deploy_handlers.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: deploy_window_host <window> [<data folder>]\n");
    return 2;
  }
  gui::InitializeRuntime();
  InitGlobals();
  State().data_dir = argc == 3 ? argv[2] : "D:\\dmrv";
  State().product_name = Gbk("澜石一键重装系统");
  State().selected_key = "win7";
  BindDeployHandlers();
  gui::LoadStartupWindow(argv[1]);
  gui::RunMessageLoop();
  gui::RunExitRoutines();
  return 0;
}
