/*
 * Registers each deploy handler with the GUI runtime, keyed by window, control and event. The
 * handlers keep their own state in their window files; each binding here only routes one event of
 * the restart countdown, system backup or system restore window, or one tools-page tile, to its
 * handler.
 */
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
  gui::Bind(main_window::kWindow, main_window::kSystemBackupTile, gui::Event::kClicked,
            OnSystemBackupTileClicked);
  gui::Bind(main_window::kWindow, main_window::kSystemRestoreTile, gui::Event::kClicked,
            OnSystemRestoreTileClicked);

  // The empty control name binds the window's own created event; its handler shows the notice,
  // resets the count to 30 and starts the one-second timer.
  gui::Bind(restart_countdown_window::kWindow, "", gui::Event::kCreated, OnRestartWindowCreated);
  // Each timer tick goes to OnCountdownTick, which deploys when the count reads 0 and skips ticks
  // that fall due while a deploy runs.
  gui::Bind(restart_countdown_window::kWindow, restart_countdown_window::kCountdownTimer,
            gui::Event::kTimerTick, OnCountdownTick);
  gui::Bind(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton,
            gui::Event::kClicked, OnInstallNowClicked);
  gui::Bind(restart_countdown_window::kWindow, restart_countdown_window::kCancelButton, gui::Event::kClicked,
            OnCancelReinstallClicked);
  // The frame's close uses its own binding because the handler returns a verdict: false keeps the
  // window open once a deploy runs or its boot entry is in place.
  gui::BindCloseRequest(restart_countdown_window::kWindow, OnCountdownCloseRequested);

  gui::Bind(system_backup_window::kWindow, "", gui::Event::kCreated, OnSystemBackupWindowCreated);
  gui::Bind(system_backup_window::kWindow, system_backup_window::kConfirmButton, gui::Event::kClicked,
            OnSystemBackupConfirmClicked);
  gui::Bind(system_backup_window::kWindow, system_backup_window::kCancelButton, gui::Event::kClicked,
            OnSystemBackupCancelClicked);

  gui::Bind(system_restore_window::kWindow, "", gui::Event::kCreated, OnSystemRestoreWindowCreated);
  // Browse fills the path edit from the file dialog and enables the restore button; Restore reads
  // that edit and deploys from it.
  gui::Bind(system_restore_window::kWindow, system_restore_window::kBrowseButton, gui::Event::kClicked,
            OnRestoreBrowseClicked);
  gui::Bind(system_restore_window::kWindow, system_restore_window::kRestoreButton, gui::Event::kClicked,
            OnRestoreNowClicked);
}
