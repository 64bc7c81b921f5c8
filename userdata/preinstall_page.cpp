/*
 * Handlers of the pre-install backup page. The reinstall check's next button shows the page and
 * writes fresh values into the controls named by PreinstallPageCopy. The backup button starts
 * RunPreinstallBackup through StartCopyRun. WritePage sends each property to that instance's
 * window.
 */
#include "userdata/preinstall_page.h"

#include <cstdint>

#include "app/state/main_window_pages.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"
#include "userdata/backup_tree.h"
#include "userdata/copy_run.h"
#include "userdata/shared_values.h"
#include "userdata/user_data_workers.h"

namespace {

void WritePage(const char* control, gui::Prop prop, const gui::PropValue& value) {
  gui::WriteControlProperty(PreinstallPageCopy().window, control, prop, value);
}

}  // namespace

void OnReinstallCheckNextClicked() {
  const CopyInstance& page = PreinstallPageCopy();
  ShowPage(main_window::kPreinstallBackupPage);
  // The label shows the backup tree's root as computed from the data folder at this moment.
  WritePage(main_window::kBackupRootLabel, gui::Prop::kCaption, BackupTreeRoot(CurrentDataDir()));
  WritePage(page.percent, gui::Prop::kCaption, std::string("0%"));
  WritePage(page.bar, gui::Prop::kProgress, std::int64_t{0});
  WritePage(page.status, gui::Prop::kCaption, Gbk("准备备份..."));
  for (const char* box : page.boxes) WritePage(box, gui::Prop::kChecked, std::int64_t{0});
}

void OnPreinstallBackupClicked() {
  StartCopyRun(PreinstallPageCopy(), PreinstallBackupThread);
}

void PreinstallBackupThread() {
  RunPreinstallBackup();
}
