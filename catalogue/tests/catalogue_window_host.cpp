// A Windows test program for the catalogue's Wine test: MainWindow over the real run time with
// the state a reinstall has when the pre-install backup ends (data folder D:\dmrv, the engine's
// files written and the engine started), page 4 shown and the catalogue loaded on a worker
// thread as the backup loads it. Ends when the window closes.
#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "catalogue/catalogue_handlers.h"
#include "catalogue/image_catalogue.h"
#include "catalogue/image_list_columns.h"
#include "catalogue/image_list_rows.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "deploy/deploy_handlers.h"
#include "engine_binding/download_engine.h"
#include "engine_binding/engine_files.h"
#include "layout_names/MainWindow.h"

namespace {

void OnCreated() {
  ProgramState& state = State();
  state.data_dir = "D:\\dmrv";
  state.product_name = Gbk("澜石一键重装系统");
  PrepareRowIcons(*state.row_icons);
  InsertImageListColumns();
  ShowPage(main_window::kImageListPage);
  ReleaseEngineFiles();
  state.engine->Init();
  gui::StartThread(LoadCatalogue);
}

}  // namespace

int main() {
  gui::InitializeRuntime();
  InitGlobals();
  BindCatalogueHandlers();
  BindDeployHandlers();
  gui::BindEvent(main_window::kWindow, "", gui::Event::kCreated, [](const gui::EventArgs&) { OnCreated(); });
  gui::LoadStartupWindow(main_window::kWindow);
  gui::RunMessageLoop();
  gui::RunExitRoutines();
  return 0;
}
