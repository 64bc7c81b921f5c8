/*
 * Handles MainWindow's creation. Fixed values are stored first; then InitMainWindow fills the
 * window, starts the engine-file thread, chooses the data folder and reads system information.
 * Last, a desktop shortcut to the running program is written. The order matters because
 * InitMainWindow and WriteDesktopShortcut read app_version and product_name, which
 * OnMainWindowCreated sets just before them.
 */
#include "app/main_window.h"

#include "app/data_folder.h"
#include "app/state/program_state.h"
#include "catalogue/image_list_columns.h"
#include "catalogue/image_list_rows.h"
#include "common/embedded.h"
#include "common/gui/runtime.h"
#include "common/platform/shell.h"
#include "common/platform/system.h"
#include "common/text/encoding.h"
#include "engine_binding/engine_files.h"
#include "layout_names/MainWindow.h"
#include "settings.h"

namespace {

void WriteDesktopShortcut() {
  // The product name is appended to the desktop folder path directly; no separator is added here.
  std::string link_name = platform::GetSpecialFolder(platform::kFolderDesktop) + State().product_name;
  std::string target = platform::ProgramDirectory() + "\\" + platform::ProgramFileName();
  platform::CreateShortcut(link_name, target);
}

void InitMainWindow() {
  ProgramState& state = State();
  gui::WriteControlProperty(main_window::kWindow, main_window::kVersionLabel, gui::Prop::kCaption,
                            Gbk("版本：") + state.app_version);
  // The engine-file thread starts before the data folder and system information are read, and
  // nothing here waits for it.
  gui::StartThread(ReleaseEngineFilesThread);
  SetSelected(main_window::kOnlineNavButton, false);
  SetSelected(main_window::kSiteNavButton, false);
  SetSelected(main_window::kReinstallNavButton, true);
  SetSelected(main_window::kToolsNavButton, false);
  // data_dir, system_info and row_icons are written here on the window thread and are not changed
  // afterwards.
  state.data_dir = ChooseDataFolder();
  platform::ReadSystemInfo(*state.system_info);
  PrepareRowIcons(*state.row_icons);
  gui::SetTrayIcon(main_window::kWindow, EmbeddedFile("pictures/tray.ico"), state.product_name);
  InsertImageListColumns();
}

}  // namespace

void OnMainWindowCreated() {
  ProgramState& state = State();
  state.site_url = settings::kSiteUrl;
  state.app_version = settings::kAppVersion;
  state.product_name = Gbk("澜石一键重装系统");
  InitMainWindow();
  WriteDesktopShortcut();
}

void SetSelected(const char* button, bool on) {
  // The selected flag is written as 1 or 0.
  gui::WriteControlProperty(main_window::kWindow, button, gui::Prop::kSelected, std::int64_t{on ? 1 : 0});
}
