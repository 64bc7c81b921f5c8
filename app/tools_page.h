// The data-backup tile of the tools page (page 7) opens its window modally. The data-restore tile
// belongs to the user-data windows, the system tiles to the deploy's windows.
#pragma once

void OnDataBackupTileClicked();  // 图片按钮EX9
