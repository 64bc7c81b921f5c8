// The controls of MainWindow's frame that open the maker's site, whatever the program is doing,
// and the list-skin button that does nothing.
#pragma once

void OnSiteButtonClicked();     // 图片按钮EX2
void OnOnlineInstallClicked();  // 图片按钮EX5
void OnSiteIconClicked();       // 图片按钮EX13
void OnShareLabelClicked();     // 标签EX37 "一键分享"
void OnTutorialLabelClicked();  // 标签EX38 "新手教程"
void OnSkinButtonClicked();     // 按钮EX2
