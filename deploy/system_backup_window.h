// SystemBackupWindow: tells where the full backup of the system partition will go and, on
// "确定", runs the backup deploy. Opened modally from the tools page.
#pragma once

// 图片按钮EX11 of MainWindow's tools page: opens the window modally.
void OnSystemBackupTileClicked();
// The window's created event: fills 标签1 with the source partition and the target file.
void OnSystemBackupWindowCreated();
// 按钮1 "确定": runs the backup deploy; the window stays open.
void OnSystemBackupConfirmClicked();
// 按钮2 "取消": closes the window.
void OnSystemBackupCancelClicked();
