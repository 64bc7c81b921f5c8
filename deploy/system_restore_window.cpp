/*
 * Lets the user pick a Ghost image and restore the system partition from it. On opening, the path
 * edit shows data_dir\8888.gho when that file exists; otherwise it shows a red notice and the
 * restore button is disabled. Browse enables the button only when the dialog yields a file name.
 * Restore deploys whatever text the edit then holds and leaves every check on the path to
 * DeploySystemRestore.
 */
#include "deploy/system_restore_window.h"

#include <cstdint>
#include <string>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"
#include "layout_names/SystemRestoreWindow.h"

namespace {

constexpr std::int64_t kRed = 255;

void SetRestoreButtonDisabled(bool disabled) {
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kRestoreButton,
                            gui::Prop::kDisabled, std::int64_t{disabled ? 1 : 0});
}

void SetPathText(const std::string& text) {
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                            gui::Prop::kCaption, text);
}

}  // namespace

void OnSystemRestoreTileClicked() {
  gui::LoadWindow(system_restore_window::kWindow, gui::kModal);
}

void OnSystemRestoreWindowCreated() {
  const std::string backup_image = State().data_dir + "\\8888.gho";
  if (platform::FileExists(backup_image)) {
    SetPathText(backup_image);
    return;
  }
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                            gui::Prop::kTextColor, kRed);
  SetRestoreButtonDisabled(true);
  // The notice is written into the path edit itself; the disabled button keeps it from being
  // deployed until Browse enables the button again.
  SetPathText(Gbk("未发现备份系统，请备份系统后使用！"));
}

void OnRestoreBrowseClicked() {
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kFileDialog,
                            gui::Prop::kInitialFolder, State().data_dir);
  gui::OpenCommonDialog(system_restore_window::kWindow, system_restore_window::kFileDialog);
  // The dialog keeps the last confirmed file across openings and through a cancel.
  const std::string chosen = gui::ReadTextProperty(system_restore_window::kWindow,
                                                   system_restore_window::kFileDialog, gui::Prop::kFileName);
  // An empty file name leaves the edit as it was but disables the restore button.
  if (chosen.empty()) {
    SetRestoreButtonDisabled(true);
    return;
  }
  SetPathText(chosen);
  SetRestoreButtonDisabled(false);
}

void OnRestoreNowClicked() {
  const std::string path = gui::ReadTextProperty(system_restore_window::kWindow,
                                                 system_restore_window::kPathEdit, gui::Prop::kCaption);
  // An empty edit starts no deploy; any other text goes through the restore path checks first.
  if (!path.empty()) DeploySystemRestore(path);
}
