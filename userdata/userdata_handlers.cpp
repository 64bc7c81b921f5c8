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
  Bind(main_window::kWindow, main_window::kReinstallNextButton, Event::kClicked, OnReinstallCheckNextClicked);
  Bind(main_window::kWindow, main_window::kPreinstallStartButton, Event::kClicked, OnPreinstallBackupClicked);
  Bind(main_window::kWindow, main_window::kDataRestoreTile, Event::kClicked, OnDataRestoreTileClicked);

  Bind(data_backup_window::kWindow, data_backup_window::kStartButton, Event::kClicked,
       OnDataBackupStartClicked);
  BindCloseRequest(data_backup_window::kWindow, OnDataBackupCloseRequested);

  Bind(data_restore_window::kWindow, data_restore_window::kStartButton, Event::kClicked,
       OnDataRestoreStartClicked);
  BindCloseRequest(data_restore_window::kWindow, OnDataRestoreCloseRequested);
}
