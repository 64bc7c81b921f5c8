#include "userdata/user_data_workers.h"

#include <cstdint>

#include "app/state/program_state.h"
#include "catalogue/image_catalogue.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "userdata/copy_loop.h"
#include "userdata/copy_run.h"
#include "userdata/shared_values.h"

namespace {

constexpr std::int64_t kImageListPage = 4;

// The data windows' end: the status line, the start control, the message, then the window
// closes. The run counts as going on until the window is gone.
void EndDataWindowRun(CopyInstance& run, const char* status, const char* message) {
  WriteControlProperty(run.window, run.status, Prop::kCaption, Gbk(status));
  EnableStartControl(run);
  ShowMessageBox(Gbk(message), kButtonsOk);
  UnloadWindow(run.window);
  FinishCopyRun(run);
}

void CopyForDataWindow(CopyInstance& run, const char* status, const char* message) {
  BeginCopyRun(run);
  CopyTickedCategories(run, CurrentDataDir());
  EndDataWindowRun(run, status, message);
}

}  // namespace

void RunPreinstallBackup() {
  CopyInstance& page = PreinstallPageCopy();
  BeginCopyRun(page);
  SetBusyState(kChecking);
  CopyTickedCategories(page, CurrentDataDir());
  FinishCopyRun(page);
  EnableStartControl(page);
  SetBusyState(kIdle);
  WriteControlProperty(page.window, "选择夹EX1", Prop::kPage, kImageListPage);
  ActivateControl(page.window, "超级列表框EX1");
  LoadCatalogue();
}

void BackupUserData() {
  CopyForDataWindow(DataBackupCopy(), "备份完成", "资料备份完成");
}

void RestoreUserData() {
  CopyForDataWindow(DataRestoreCopy(), "恢复完成", "恢复备份完成");
}
