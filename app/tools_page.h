// The data tiles of the tools page (page 7): each opens its window modally. The system tiles
// belong to the deploy's windows.
#pragma once

inline constexpr char kDataBackupWindow[] = "DataBackupWindow";
inline constexpr char kDataRestoreWindow[] = "DataRestoreWindow";

void OnDataBackupTileClicked();   // 图片按钮EX9
void OnDataRestoreTileClicked();  // 图片按钮EX10
