#include "deploy/deploy_handlers.h"

#include "common/gui/runtime.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"

namespace {

void Bind(const char* window, const char* control, Event event, void (*handler)()) {
  BindEvent(window, control, event, [handler](const EventArgs&) { handler(); });
}

}  // namespace

void BindDeployHandlers() {
  Bind("MainWindow", "图片按钮EX11", Event::kClicked, OnSystemBackupTileClicked);
  Bind("MainWindow", "图片按钮EX12", Event::kClicked, OnSystemRestoreTileClicked);

  Bind(kRestartCountdownWindow, "", Event::kCreated, OnRestartWindowCreated);
  Bind(kRestartCountdownWindow, "时钟1", Event::kTimerTick, OnCountdownTick);
  Bind(kRestartCountdownWindow, "按钮1", Event::kClicked, OnInstallNowClicked);
  Bind(kRestartCountdownWindow, "按钮2", Event::kClicked, OnCancelReinstallClicked);
  BindCloseRequest(kRestartCountdownWindow, OnCountdownCloseRequested);

  Bind(kSystemBackupWindow, "", Event::kCreated, OnSystemBackupWindowCreated);
  Bind(kSystemBackupWindow, "按钮1", Event::kClicked, OnSystemBackupConfirmClicked);
  Bind(kSystemBackupWindow, "按钮2", Event::kClicked, OnSystemBackupCancelClicked);

  Bind(kSystemRestoreWindow, "", Event::kCreated, OnSystemRestoreWindowCreated);
  Bind(kSystemRestoreWindow, "按钮1", Event::kClicked, OnRestoreBrowseClicked);
  Bind(kSystemRestoreWindow, "按钮2", Event::kClicked, OnRestoreNowClicked);
}
