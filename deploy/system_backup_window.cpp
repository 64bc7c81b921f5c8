/*
 * Opens the backup window modally, labels it with the system partition's disk:partition numbers
 * and the target file, and runs the backup deploy on confirm.
 */
#include "deploy/system_backup_window.h"

#include <string>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "deploy/deploy_sequence.h"
#include "deploy/drive_numbers.h"
#include "layout_names/SystemBackupWindow.h"

void OnSystemBackupTileClicked() {
  gui::LoadWindow(system_backup_window::kWindow, gui::kModal);
}

void OnSystemBackupWindowCreated() {
  // The text names drive C whichever drive holds Windows.
  const std::string root = SystemDriveRoot();
  // A failed query shows as -1 here; the deploy itself refuses such a number before writing
  // anything.
  const std::string text = Gbk("即将把C盘（") + ToText(GhostDiskNumber(root)) + ":" +
                           ToText(DrivePartitionNumber(root)) + Gbk("）系统备份到") + State().data_dir +
                           "\\8888.gho";
  gui::WriteControlProperty(system_backup_window::kWindow, system_backup_window::kTargetLabel,
                            gui::Prop::kCaption, text);
}

void OnSystemBackupConfirmClicked() {
  // The result is dropped: each outcome is told in the deploy's own message boxes.
  DeploySystemBackup();
}

void OnSystemBackupCancelClicked() {
  gui::UnloadWindow(system_backup_window::kWindow);
}
