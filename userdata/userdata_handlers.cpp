#include "userdata/userdata_handlers.h"

#include "common/gui/runtime.h"
#include "userdata/copy_instances.h"
#include "userdata/data_windows.h"
#include "userdata/preinstall_page.h"

namespace {

void Bind(const char* window, const char* control, Event event, void (*handler)()) {
  BindEvent(window, control, event, [handler](const EventArgs&) { handler(); });
}

}  // namespace

void BindUserDataHandlers() {
  Bind("MainWindow", "图片按钮EX6", Event::kClicked, OnReinstallCheckNextClicked);
  Bind("MainWindow", "图片按钮EX7", Event::kClicked, OnPreinstallBackupClicked);
  Bind("MainWindow", "图片按钮EX10", Event::kClicked, OnDataRestoreTileClicked);

  Bind(kDataBackupWindow, "按钮1", Event::kClicked, OnDataBackupStartClicked);
  BindCloseRequest(kDataBackupWindow, OnDataBackupCloseRequested);

  Bind(kDataRestoreWindow, "按钮1", Event::kClicked, OnDataRestoreStartClicked);
  BindCloseRequest(kDataRestoreWindow, OnDataRestoreCloseRequested);
}
