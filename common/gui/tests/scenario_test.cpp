// The run time's conformance table against the headless run time: each scenario must leave the
// trace and exit code Windows gives (the Win32 half runs under Wine, see wine_gui_scenarios.sh).
#include <gtest/gtest.h>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/gui/scenarios/scenario_table.h"
#include "common/gui/scenarios/trace.h"
#include "common/tests/test_rows.h"

namespace {

// Maps each UserScript action onto the headless run time. Click checks Clickable first, so a
// hidden, disabled or blocked control returns false without firing, as a user's click would.
class HeadlessScript : public UserScript {
 public:
  void At(std::int64_t ms, std::function<void()> action) override { headless::At(ms, std::move(action)); }
  bool Click(std::string_view window, std::string_view control) override {
    if (!headless::Clickable(window, control)) return false;
    headless::Click(window, control);
    return true;
  }
  void Tray(std::string_view window, int code) override { headless::TrayEvent(window, code); }
  void PressCloseButton(std::string_view window) override {
    headless::CaptionButton(window, gui::kCaptionClose);
  }
  void AltF4(std::string_view window) override { headless::RequestClose(window); }
  void AnswerBoxAfter(std::int64_t ms, int answer) override {
    headless::AnswerMessageBoxesAfter(ms, {answer});
  }
  void Busy(std::int64_t ms) override { headless::Busy(ms); }
  void EndSession() override { headless::EndSession(); }
  // Only recorded; the test then fails unless scenario.marker_allowed permits the mark.
  void WriteMarker() override { marker_written = true; }

  bool marker_written = false;
};

class ScenarioTest : public ::testing::TestWithParam<Scenario> {
 protected:
  void SetUp() override { headless::Reset(); }
  void TearDown() override { headless::Reset(); }
};

TEST_P(ScenarioTest, LeavesTheTraceWindowsGives) {
  const Scenario& scenario = GetParam();
  scenario::ResetTrace(nullptr);
  gui::RegisterExitRoutine(LogExitRoutines);
  HeadlessScript script;
  // The scenario runs as one program step followed by EndProgram(0). ExitRoutineRuns must still be
  // 1 afterwards, whether or not the scenario ended the program itself.
  headless::RunProgramStep([&] {
    scenario.run(script);
    gui::EndProgram(0);
  });
  // Workers are waited for before the trace is compared, since they may still log after the window
  // thread's step ends.
  headless::WaitForWorkers();
  EXPECT_EQ(scenario::Lines(), scenario.trace);
  EXPECT_EQ(headless::ExitCode(), scenario.exit_code);
  EXPECT_EQ(headless::ExitRoutineRuns(), 1);
  EXPECT_TRUE(scenario.marker_allowed || !script.marker_written);
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioTest, ::testing::ValuesIn(Scenarios()), RowName());

}  // namespace
