// The pre-install backup page (page 3 of MainWindow), between the reinstall checks and the
// image list.
#pragma once

// 图片按钮EX6, the reinstall check page's next button: shows page 3 and resets it (the backup
// tree's root, "0%", an empty bar, "准备备份...", three unticked boxes).
void OnReinstallCheckNextClicked();
// 图片按钮EX7: starts PreinstallBackupThread; ignored while a run of the page goes on.
void OnPreinstallBackupClicked();
// The thread entry: RunPreinstallBackup.
void PreinstallBackupThread();
