#include "app/navigation.h"

#include "app/checks/check_pages.h"
#include "app/checks/hardware_check.h"
#include "app/main_window.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"

namespace {

// False when the click must not start anything: a download runs (the user is told) or a check
// or the pre-install backup runs (silently).
bool BranchMayStart() {
  const int busy = State().busy_state;
  if (busy == kDownloading) ShowMessageBox(Gbk(kDownloadRunningText));
  return busy == kIdle;
}

}  // namespace

void ShowPage(int page) {
  WriteControlProperty(kMainWindow, kPageTab, Prop::kPage, std::int64_t{page});
}

void OnStartCheckClicked() {
  if (!BranchMayStart()) return;
  ShowPage(kReinstallCheckPage);
  ResetCheckPage({kReinstallHardwareLine, kComponentLine, kNetworkLine}, kReinstallNextButton);
  RunReinstallHardwareCheck();
}

void OnReinstallNavClicked() {
  if (!BranchMayStart()) return;
  SetSelected("图片按钮EX3", true);
  SetSelected("图片按钮EX4", false);
  SetSelected("图片按钮EX5", false);
  ShowPage(kStartPage);
}

void OnToolsNavClicked() {
  if (!BranchMayStart()) return;
  ResetCheckPage({kToolsHardwareLine, kSoftwareLine}, kToolsNextButton);
  SetSelected("图片按钮EX3", false);
  SetSelected("图片按钮EX4", true);
  SetSelected("图片按钮EX5", false);
  ShowPage(kToolsCheckPage);
  RunToolsHardwareCheck();
}

void OnToolsCheckNextClicked() {
  ShowPage(kToolsPage);
}
