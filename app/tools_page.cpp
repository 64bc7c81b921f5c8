#include "app/tools_page.h"

#include "common/gui/runtime.h"

void OnDataBackupTileClicked() {
  LoadWindow(kDataBackupWindow, true);
}

void OnDataRestoreTileClicked() {
  LoadWindow(kDataRestoreWindow, true);
}
