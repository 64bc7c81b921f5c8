/*
 * Moves between MainWindow's pages. Each branch handler first asks BranchMayStart. It then sets
 * the top bar's selected buttons and shows the page. For a check branch it resets that page and
 * starts the branch's hardware check, which chains on to the branch's other checks.
 */
#include "app/navigation.h"

#include "app/checks/check_pages.h"
#include "app/checks/hardware_check.h"
#include "app/main_window.h"
#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"

namespace {

// False when the click must not start anything: a download runs (the user is told) or a check
// or the pre-install backup runs (silently).
bool BranchMayStart() {
  const int busy = State().busy_state;
  // Only a running download shows a message. A running check gives false without one.
  if (busy == kDownloading) gui::ShowMessageBox(Gbk(kDownloadRunningText));
  return busy == kIdle;
}

}  // namespace

void OnStartCheckClicked() {
  if (!BranchMayStart()) return;
  ShowPage(main_window::kReinstallCheckPage);
  // The reset runs before the check, so each run starts from grey captions, empty bars, pending
  // pictures and a disabled next button.
  ResetCheckPage({kReinstallHardwareLine, kComponentLine, kNetworkLine}, main_window::kReinstallNextButton);
  RunReinstallHardwareCheck();
}

void OnReinstallNavClicked() {
  if (!BranchMayStart()) return;
  SetSelected(main_window::kReinstallNavButton, true);
  SetSelected(main_window::kToolsNavButton, false);
  SetSelected(main_window::kOnlineNavButton, false);
  ShowPage(main_window::kStartPage);
}

void OnToolsNavClicked() {
  if (!BranchMayStart()) return;
  // This branch resets its page before turning to it, while the start button shows the page first.
  ResetCheckPage({kToolsHardwareLine, kSoftwareLine}, main_window::kToolsNextButton);
  SetSelected(main_window::kReinstallNavButton, false);
  SetSelected(main_window::kToolsNavButton, true);
  SetSelected(main_window::kOnlineNavButton, false);
  ShowPage(main_window::kToolsCheckPage);
  RunToolsHardwareCheck();
}

void OnToolsCheckNextClicked() {
  // There is no busy test here. The button is enabled only by a passed software check and is
  // disabled by each reset of the tools page.
  ShowPage(main_window::kToolsPage);
}
