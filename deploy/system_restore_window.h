// SystemRestoreWindow: takes the path of a Ghost image (the full backup in the data folder, or
// one the user browses to) and, on "立即还原", runs the restore deploy. Opened modally from the
// tools page.
#pragma once

// 图片按钮EX12 of MainWindow's tools page: opens the window modally.
void OnSystemRestoreTileClicked();
// The window's created event: proposes data_dir\8888.gho, or says in red that there is none
// and disables "立即还原".
void OnSystemRestoreWindowCreated();
// 按钮1 "浏览": lets the user choose an image file in the data folder.
void OnRestoreBrowseClicked();
// 按钮2 "立即还原": runs the restore deploy with the path in 编辑框1, unless it is empty.
void OnRestoreNowClicked();
