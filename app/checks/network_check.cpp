/*
 * Runs six paced steps on the network line, each after a 100 ms pumped wait. Only step 5 does
 * work: it initialises the download engine, and an Init result of 0 fails the line. A pass enables
 * the reinstall next button, and both outcomes leave the busy state idle.
 */
#include "app/checks/network_check.h"

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "engine_binding/download_engine.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr int kNetworkSteps = 6;
constexpr int kEngineStep = 5;

}  // namespace

void RunNetworkCheck() {
  const CheckLine& line = kNetworkLine;
  ShowStatus(line, CheckStatus::kRunning);
  for (int step = 1; step <= kNetworkSteps; ++step) {
    WaitPumpingMessages(100);
    SetCaption(line, Gbk(kNetworkCheckCaptions[step - 1]));
    if (step == kEngineStep && State().engine->Init() == 0) {
      ShowFailure(line, Gbk(kEngineInitFailedText));
      State().busy_state = kIdle;
      return;
    }
    // The value is truncated: step 3 gives 50, and step 6 gives 100 because 6 × 16.66666666667 is
    // just over 100.
    SetProgress(line, static_cast<int>(step * 16.66666666667));
  }
  ShowPassed(line, Gbk(kNetworkPassedText));
  SetNextButtonEnabled(main_window::kReinstallNextButton, true);
  State().busy_state = kIdle;
}
