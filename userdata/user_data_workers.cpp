#include "userdata/user_data_workers.h"

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "catalogue/image_catalogue.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"
#include "userdata/copy_loop.h"
#include "userdata/copy_report.h"
#include "userdata/copy_run.h"
#include "userdata/copy_tally.h"
#include "userdata/shared_values.h"

namespace {

// What a data window says at the end of a run in which everything arrived, and in which not.
struct EndTexts {
  const char* status;
  const char* message;
  const char* status_with_failures;
};

constexpr EndTexts kBackupEnd = {"备份完成", "资料备份完成", "备份未全部完成"};
constexpr EndTexts kRestoreEnd = {"恢复完成", "恢复备份完成", "恢复未全部完成"};

// The page's question when files were not copied: OK goes on to the image list.
constexpr char kGoOnQuestion[] = "\n确定：仍然继续选择系统镜像\n取消：留在本页，处理后重新备份";

// The data windows' end: the status line, the start control, the message, then the window
// closes. The run counts as going on until the window is gone.
void EndDataWindowRun(const CopyInstance& run, const EndTexts& texts, const CopyTally& tally) {
  const bool failed = tally.AnyFailed();
  gui::WriteControlProperty(run.window, run.status, gui::Prop::kCaption,
                            Gbk(failed ? texts.status_with_failures : texts.status));
  EnableStartControl(run);
  gui::ShowMessageBox(failed ? CopyFailureReport(tally, run.direction) : Gbk(texts.message), gui::kButtonsOk);
  gui::UnloadWindow(run.window);
  FinishCopyRun(run);
}

// A run cut off by the program's end says nothing: it is neither complete nor failed, and the
// window goes with the program.
void CopyForDataWindow(const CopyInstance& run, const EndTexts& texts) {
  BeginCopyRun(run);
  CopyTally tally;
  if (!CopyTickedCategories(run, CurrentDataDir(), tally)) {
    FinishCopyRun(run);
    return;
  }
  EndDataWindowRun(run, texts, tally);
}

// True when the page goes on to the image list: always after a backup in which everything
// arrived; after one in which files were not, only when the user says so.
bool PageGoesOn(const CopyInstance& page, const CopyTally& tally) {
  if (!tally.AnyFailed()) return true;
  gui::WriteControlProperty(page.window, page.status, gui::Prop::kCaption,
                            Gbk(kBackupEnd.status_with_failures));
  const std::string question = CopyFailureReport(tally, page.direction) + Gbk(kGoOnQuestion);
  return gui::ShowMessageBox(question, gui::kButtonsOkCancel) == gui::kAnswerOk;
}

}  // namespace

void RunPreinstallBackup() {
  const CopyInstance& page = PreinstallPageCopy();
  BeginCopyRun(page);
  SetBusyState(kChecking);
  CopyTally tally;
  // Cut off by the program's end: the page neither asks nor goes on.
  const bool going_on = CopyTickedCategories(page, CurrentDataDir(), tally) && PageGoesOn(page, tally);
  FinishCopyRun(page);
  EnableStartControl(page);
  SetBusyState(kIdle);
  if (!going_on) return;
  ShowPage(main_window::kImageListPage);
  gui::ActivateControl(main_window::kWindow, main_window::kImageList);
  LoadCatalogue();
}

void BackupUserData() {
  CopyForDataWindow(DataBackupCopy(), kBackupEnd);
}

void RestoreUserData() {
  CopyForDataWindow(DataRestoreCopy(), kRestoreEnd);
}
