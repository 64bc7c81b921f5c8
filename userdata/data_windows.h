// The data backup and data restore windows, opened modally from the tools page. While a run
// copies, a window refuses to be closed: its worker closes it at the end of the run, so no copy
// is ever cut off by a closed window.
#pragma once

// 图片按钮EX10, the data-restore tile of the tools page: opens DataRestoreWindow modally.
void OnDataRestoreTileClicked();
// 按钮1 of each window: starts its worker; ignored while a run of that window goes on.
void OnDataBackupStartClicked();
void OnDataRestoreStartClicked();
// The can-be-closed events: true (the window closes) unless a run goes on; then the user is
// told why the window stays.
bool OnDataBackupCloseRequested();
bool OnDataRestoreCloseRequested();
// The thread entries: BackupUserData and RestoreUserData.
void DataBackupThread();
void DataRestoreThread();
