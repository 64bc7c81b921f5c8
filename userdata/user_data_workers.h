// The three user-data workers, each the body of a worker thread of its own.
#pragma once

// The pre-install backup page: copies the ticked folders into the backup tree with busy_state
// at 1, then shows the image list page and loads the catalogue on this same thread.
void RunPreinstallBackup();
// DataBackupWindow: copies the ticked folders into the backup tree, says so and closes the
// window.
void BackupUserData();
// DataRestoreWindow: copies the ticked categories from the backup tree back into the user
// folders, says so and closes the window.
void RestoreUserData();
