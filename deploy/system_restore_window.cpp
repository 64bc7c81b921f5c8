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
  WriteControlProperty(system_restore_window::kWindow, system_restore_window::kRestoreButton, Prop::kDisabled,
                       std::int64_t{disabled ? 1 : 0});
}

void SetPathText(const std::string& text) {
  WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit, Prop::kCaption,
                       text);
}

}  // namespace

void OnSystemRestoreTileClicked() {
  LoadWindow(system_restore_window::kWindow, kModal);
}

void OnSystemRestoreWindowCreated() {
  const std::string backup_image = State().data_dir + "\\8888.gho";
  if (FileExists(backup_image)) {
    SetPathText(backup_image);
    return;
  }
  WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit, Prop::kTextColor,
                       kRed);
  SetRestoreButtonDisabled(true);
  SetPathText(Gbk("未发现备份系统，请备份系统后使用！"));
}

void OnRestoreBrowseClicked() {
  WriteControlProperty(system_restore_window::kWindow, system_restore_window::kFileDialog,
                       Prop::kInitialFolder, State().data_dir);
  OpenCommonDialog(system_restore_window::kWindow, system_restore_window::kFileDialog);
  // The dialog keeps the last confirmed file across openings and through a cancel.
  const std::string chosen =
      ReadTextProperty(system_restore_window::kWindow, system_restore_window::kFileDialog, Prop::kFileName);
  if (chosen.empty()) {
    SetRestoreButtonDisabled(true);
    return;
  }
  SetPathText(chosen);
  SetRestoreButtonDisabled(false);
}

void OnRestoreNowClicked() {
  const std::string path =
      ReadTextProperty(system_restore_window::kWindow, system_restore_window::kPathEdit, Prop::kCaption);
  if (!path.empty()) DeploySystemRestore(path);
}
