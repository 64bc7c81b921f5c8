/*
 * Event handlers for the data backup and restore windows. The restore tile opens its window
 * modally. Each start button hands its window's CopyInstance and thread entry to StartCopyRun.
 * Each close request asks MayClose, which keeps the window open while its run reports running.
 */
#include "userdata/data_windows.h"

#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "layout_names/DataRestoreWindow.h"
#include "userdata/copy_instances.h"
#include "userdata/copy_run.h"
#include "userdata/user_data_workers.h"

void OnDataRestoreTileClicked() {
  gui::LoadWindow(data_restore_window::kWindow, gui::kModal);
}

void OnDataBackupStartClicked() {
  StartCopyRun(DataBackupCopy(), DataBackupThread);
}

void OnDataRestoreStartClicked() {
  StartCopyRun(DataRestoreCopy(), DataRestoreThread);
}

namespace {

// A window whose run still copies stays open, and says why.
bool MayClose(const CopyInstance& run, const char* why) {
  if (!run.running()) return true;
  // The reason is converted by Gbk before it is shown, and the box offers OK only.
  gui::ShowMessageBox(Gbk(why), gui::kButtonsOk);
  return false;
}

}  // namespace

bool OnDataBackupCloseRequested() {
  return MayClose(DataBackupCopy(), "正在备份资料，请等待备份完成后再关闭。");
}

bool OnDataRestoreCloseRequested() {
  return MayClose(DataRestoreCopy(), "正在恢复资料，请等待恢复完成后再关闭。");
}

void DataBackupThread() {
  BackupUserData();
}

void DataRestoreThread() {
  RestoreUserData();
}
