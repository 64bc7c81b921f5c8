// The buttons that move between MainWindow's pages: the start button, the two branch buttons of
// the top bar and the tools check page's next button. The three that start a branch refuse while
// an image downloads and ignore clicks while a check or the pre-install backup runs.
#pragma once

inline constexpr char kDownloadRunningText[] = "正在下载系统，无法操作！";

// 图片按钮EX1 of the start page: page 2 and the reinstall branch's checks.
void OnStartCheckClicked();
// 图片按钮EX3: the reinstall branch, back to the start page.
void OnReinstallNavClicked();
// 图片按钮EX4: the tools branch, page 6 and its checks.
void OnToolsNavClicked();
// 图片按钮EX8 of the tools check page: the tools page.
void OnToolsCheckNextClicked();
