// The controls of MainWindow's frame that open the maker's site, whatever the program is doing:
// 图片按钮EX2, 图片按钮EX5, 图片按钮EX13, 标签EX37 "一键分享" and 标签EX38 "新手教程".
#pragma once

void OnSiteLinkClicked();
