#include "userdata/data_windows.h"

#include "common/gui/runtime.h"
#include "userdata/copy_instances.h"
#include "userdata/copy_run.h"
#include "userdata/user_data_workers.h"

void OnDataRestoreTileClicked() {
  LoadWindow(kDataRestoreWindow, true);
}

void OnDataBackupStartClicked() {
  StartCopyRun(DataBackupCopy(), DataBackupThread);
}

void OnDataRestoreStartClicked() {
  StartCopyRun(DataRestoreCopy(), DataRestoreThread);
}

bool OnDataBackupCloseRequested() {
  return !DataBackupCopy().running;
}

bool OnDataRestoreCloseRequested() {
  return !DataRestoreCopy().running;
}

void DataBackupThread() {
  BackupUserData();
}

void DataRestoreThread() {
  RestoreUserData();
}
