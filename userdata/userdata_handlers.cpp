/*
 * Wires user-data events to their handlers: two buttons and the data-restore tile on the main
 * window, plus the start button and window-close request of both the data backup and data restore
 * windows.
 */
#include "userdata/userdata_handlers.h"

#include "common/gui/bind.h"
#include "common/gui/runtime.h"
#include "layout_names/DataBackupWindow.h"
#include "layout_names/DataRestoreWindow.h"
#include "layout_names/MainWindow.h"
#include "userdata/copy_instances.h"
#include "userdata/data_windows.h"
#include "userdata/preinstall_page.h"

void BindUserDataHandlers() {
  gui::Bind(main_window::kWindow, main_window::kReinstallNextButton, gui::Event::kClicked,
            OnReinstallCheckNextClicked);
  gui::Bind(main_window::kWindow, main_window::kPreinstallStartButton, gui::Event::kClicked,
            OnPreinstallBackupClicked);
  gui::Bind(main_window::kWindow, main_window::kDataRestoreTile, gui::Event::kClicked,
            OnDataRestoreTileClicked);

  gui::Bind(data_backup_window::kWindow, data_backup_window::kStartButton, gui::Event::kClicked,
            OnDataBackupStartClicked);
  // Each data window gets a close-request binding separate from its start button's click, the same
  // way for backup and restore.
  gui::BindCloseRequest(data_backup_window::kWindow, OnDataBackupCloseRequested);

  gui::Bind(data_restore_window::kWindow, data_restore_window::kStartButton, gui::Event::kClicked,
            OnDataRestoreStartClicked);
  gui::BindCloseRequest(data_restore_window::kWindow, OnDataRestoreCloseRequested);
}
