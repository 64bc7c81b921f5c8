/*
 * Opens the data-backup window modally when its tile is clicked.
 */
#include "app/tools_page.h"

#include "common/gui/runtime.h"
#include "layout_names/DataBackupWindow.h"

void OnDataBackupTileClicked() {
  gui::LoadWindow(data_backup_window::kWindow, gui::kModal);
}
