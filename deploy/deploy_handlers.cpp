#include "deploy/deploy_handlers.h"

#include "common/gui/bind.h"
#include "common/gui/runtime.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"
#include "layout_names/MainWindow.h"
#include "layout_names/RestartCountdownWindow.h"
#include "layout_names/SystemBackupWindow.h"
#include "layout_names/SystemRestoreWindow.h"

void BindDeployHandlers() {
  Bind(main_window::kWindow, main_window::kSystemBackupTile, Event::kClicked, OnSystemBackupTileClicked);
  Bind(main_window::kWindow, main_window::kSystemRestoreTile, Event::kClicked, OnSystemRestoreTileClicked);

  Bind(restart_countdown_window::kWindow, "", Event::kCreated, OnRestartWindowCreated);
  Bind(restart_countdown_window::kWindow, restart_countdown_window::kCountdownTimer, Event::kTimerTick,
       OnCountdownTick);
  Bind(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton, Event::kClicked,
       OnInstallNowClicked);
  Bind(restart_countdown_window::kWindow, restart_countdown_window::kCancelButton, Event::kClicked,
       OnCancelReinstallClicked);
  BindCloseRequest(restart_countdown_window::kWindow, OnCountdownCloseRequested);

  Bind(system_backup_window::kWindow, "", Event::kCreated, OnSystemBackupWindowCreated);
  Bind(system_backup_window::kWindow, system_backup_window::kConfirmButton, Event::kClicked,
       OnSystemBackupConfirmClicked);
  Bind(system_backup_window::kWindow, system_backup_window::kCancelButton, Event::kClicked,
       OnSystemBackupCancelClicked);

  Bind(system_restore_window::kWindow, "", Event::kCreated, OnSystemRestoreWindowCreated);
  Bind(system_restore_window::kWindow, system_restore_window::kBrowseButton, Event::kClicked,
       OnRestoreBrowseClicked);
  Bind(system_restore_window::kWindow, system_restore_window::kRestoreButton, Event::kClicked,
       OnRestoreNowClicked);
}
