/*
 * Runs ten paced steps on the software line, each captioned with the prefix and the step number.
 * It then passes the line, enables the tools next button and sets the busy state to idle.
 */
#include "app/checks/software_check.h"

#include <string>

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr int kSoftwareSteps = 10;

}  // namespace

void RunToolsSoftwareCheck() {
  const CheckLine& line = kSoftwareLine;
  ShowStatus(line, CheckStatus::kRunning);
  WaitPumpingMessages(100);
  for (int step = 1; step <= kSoftwareSteps; ++step) {
    SetCaption(line, Gbk(kSoftwareStepPrefix) + std::to_string(step));
    WaitPumpingMessages(200);
    // The bar reaches 100 at step 10. Each caption appears before its 200 ms wait and each bar
    // position after it.
    SetProgress(line, step * 10);
  }
  ShowPassed(line, Gbk(kSoftwarePassedText));
  SetNextButtonEnabled(main_window::kToolsNextButton, true);
  State().busy_state = kIdle;
}
