#include "deploy/system_restore_window.h"

#include <cstdint>
#include <string>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"

namespace {

constexpr char kPathEdit[] = "编辑框1";
constexpr char kRestoreButton[] = "按钮2";
constexpr char kFileDialog[] = "通用对话框1";
constexpr std::int64_t kRed = 255;

void SetRestoreButtonDisabled(bool disabled) {
  WriteControlProperty(kSystemRestoreWindow, kRestoreButton, Prop::kDisabled, std::int64_t{disabled ? 1 : 0});
}

void SetPathText(const std::string& text) {
  WriteControlProperty(kSystemRestoreWindow, kPathEdit, Prop::kCaption, text);
}

}  // namespace

void OnSystemRestoreTileClicked() {
  LoadWindow(kSystemRestoreWindow, kModal);
}

void OnSystemRestoreWindowCreated() {
  const std::string backup_image = State().data_dir + "\\8888.gho";
  if (FileExists(backup_image)) {
    SetPathText(backup_image);
    return;
  }
  WriteControlProperty(kSystemRestoreWindow, kPathEdit, Prop::kTextColor, kRed);
  SetRestoreButtonDisabled(true);
  SetPathText(Gbk("未发现备份系统，请备份系统后使用！"));
}

void OnRestoreBrowseClicked() {
  WriteControlProperty(kSystemRestoreWindow, kFileDialog, Prop::kInitialFolder, State().data_dir);
  OpenCommonDialog(kSystemRestoreWindow, kFileDialog);
  // The dialog keeps the last confirmed file across openings and through a cancel.
  const std::string chosen = ReadTextProperty(kSystemRestoreWindow, kFileDialog, Prop::kFileName);
  if (chosen.empty()) {
    SetRestoreButtonDisabled(true);
    return;
  }
  SetPathText(chosen);
  SetRestoreButtonDisabled(false);
}

void OnRestoreNowClicked() {
  const std::string path = ReadTextProperty(kSystemRestoreWindow, kPathEdit, Prop::kCaption);
  if (!path.empty()) DeploySystemRestore(path);
}
