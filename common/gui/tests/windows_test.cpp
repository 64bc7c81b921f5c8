/*
 * Tests windows in the headless run time. A modal load returns only when its window closes and
 * blocks the window below it, and clicks reach only shown, enabled controls. Close requests are
 * decided by the bound answer, and closing the start window inside a pause ends the program there.
 * EndProgram runs the exit routines once. Unknown names and a modal window that nothing can close
 * abort with messages naming them.
 */
#include <string>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/wait_pumping.h"

namespace {

using WindowsTest = HeadlessTest;
using WindowsDeathTest = HeadlessTest;

// Global, so the EndProgram test resets it before registering CountExitRoutine.
int exit_routine_runs = 0;
void CountExitRoutine() {
  ++exit_routine_runs;
}

TEST_F(WindowsTest, ModalWindowReturnsWhenClosedAndBlocksTheWindowBelow) {
  gui::LoadStartupWindow("TestMain");
  std::vector<std::string> seen;
  gui::BindEvent("TestDialog", "", gui::Event::kCreated,
                 [&](const gui::EventArgs&) { seen.push_back("created"); });
  gui::BindEvent("TestDialog", "Ok", gui::Event::kClicked,
                 [&](const gui::EventArgs&) { gui::UnloadWindow("TestDialog"); });
  gui::BindEvent("TestDialog", "", gui::Event::kDestroyed,
                 [&](const gui::EventArgs&) { seen.push_back("destroyed"); });
  // At 500 the main window is checked while the dialog is up, then the dialog's Ok handler unloads
  // it, so the modal load returns at 500.
  headless::At(500, [&] {
    seen.push_back(headless::Clickable("TestMain", "Go") ? "main open" : "main blocked");
    headless::Click("TestDialog", "Ok");
  });
  gui::LoadWindow("TestDialog", gui::kModal);
  EXPECT_EQ(seen, (std::vector<std::string>{"created", "main blocked", "destroyed"}));
  EXPECT_EQ(headless::Now(), 500);
  EXPECT_FALSE(gui::IsWindowLoaded("TestDialog"));
  EXPECT_TRUE(headless::Clickable("TestMain", "Go"));
}

TEST_F(WindowsTest, WorkerCanCloseAModalWindow) {
  gui::LoadStartupWindow("TestMain");
  // The handler starts a worker that writes a caption and unloads the dialog; the modal load at
  // 896 returns once the worker has unloaded it.
  gui::BindEvent("TestDialog", "Ok", gui::Event::kClicked, [](const gui::EventArgs&) {
    gui::StartThread([] {
      gui::WriteControlProperty("TestDialog", "Ok", gui::Prop::kCaption, std::string("done"));
      gui::UnloadWindow("TestDialog");
    });
  });
  headless::At(100, [] { headless::Click("TestDialog", "Ok"); });
  gui::LoadWindow("TestDialog", gui::kModal);
  EXPECT_FALSE(gui::IsWindowLoaded("TestDialog"));
}

TEST_F(WindowsTest, ClicksReachOnlyShownEnabledControls) {
  gui::LoadStartupWindow("TestMain");
  struct Case {
    const char* control;
    bool clickable;
  };
  // Next is disabled in the layout; Later sits on page 2 while page 1 shows.
  for (Case c : {Case{"Go", true}, Case{"Next", false}, Case{"Later", false}}) {
    EXPECT_EQ(headless::Clickable("TestMain", c.control), c.clickable) << c.control;
  }
  // Page 2 shows Later and hides page 1, so Next stays unclickable even after it is enabled.
  gui::WriteControlProperty("TestMain", "Pages", gui::Prop::kPage, std::int64_t{2});
  gui::WriteControlProperty("TestMain", "Next", gui::Prop::kDisabled, std::int64_t{0});
  EXPECT_TRUE(headless::Clickable("TestMain", "Later"));
  EXPECT_FALSE(headless::Clickable("TestMain", "Next"));  // enabled, but page 1 is hidden now
  // Hiding the window (empty control name) makes every control on it unclickable.
  gui::WriteControlProperty("TestMain", "", gui::Prop::kVisible, std::int64_t{0});
  EXPECT_FALSE(headless::Clickable("TestMain", "Later"));
}

TEST_F(WindowsTest, CheckBoxClickTogglesBeforeItsHandler) {
  gui::LoadStartupWindow("TestMain");
  std::int64_t seen = -1;
  gui::BindEvent("TestMain", "Option", gui::Event::kClicked, [&](const gui::EventArgs&) {
    seen = gui::ReadIntProperty("TestMain", "Option", gui::Prop::kChecked);
  });
  // The handler reads 0, the state after the click's toggle, so the toggle happens before the
  // handler runs.
  headless::Click("TestMain", "Option");
  EXPECT_EQ(seen, 0);
}

using CloseAnswer = NamedValue<bool>;

class CloseRequestTest : public WindowsTest, public ::testing::WithParamInterface<CloseAnswer> {};

TEST_P(CloseRequestTest, AnswerDecides) {
  const bool allow = GetParam().value;
  gui::LoadStartupWindow("TestMain");
  int destroyed = 0;
  gui::BindCloseRequest("TestMain", [allow] { return allow; });
  gui::BindEvent("TestMain", "", gui::Event::kDestroyed, [&](const gui::EventArgs&) { ++destroyed; });
  // Whatever the answer, nothing is left after the request at 1000, so the loop returns at 1000;
  // only an allowed close destroys the window and ends the program.
  headless::At(1000, [] { headless::RequestClose("TestMain"); });
  gui::RunMessageLoop();
  EXPECT_EQ(destroyed, allow ? 1 : 0);
  EXPECT_EQ(gui::IsWindowLoaded("TestMain"), !allow);
  EXPECT_EQ(headless::ProgramEnded(), allow);
  EXPECT_EQ(headless::Now(), 1000);
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseRequestTest,
                         ::testing::Values(CloseAnswer{"Refused", false}, CloseAnswer{"Allowed", true}),
                         RowName());

TEST_F(WindowsTest, StartWindowClosedInsideAPauseEndsTheProgramThere) {
  gui::LoadStartupWindow("TestMain");
  bool resumed = false;
  gui::BindEvent("TestMain", "Go", gui::Event::kClicked, [&](const gui::EventArgs&) {
    // This pause would last until 5010, but the close at 2000 ends the program inside it, so the
    // handler never resumes.
    WaitPumpingMessages(5000);
    resumed = true;
  });
  headless::At(10, [] { headless::Click("TestMain", "Go"); });
  headless::At(2000, [] { headless::RequestClose("TestMain"); });
  gui::RunMessageLoop();
  EXPECT_FALSE(resumed);
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 0);
  EXPECT_EQ(headless::Now(), 2000);
}

TEST_F(WindowsTest, EndProgramRunsExitRoutinesOnceAndEndsTheLoop) {
  exit_routine_runs = 0;
  gui::RegisterExitRoutine(CountExitRoutine);
  gui::LoadStartupWindow("TestMain");
  int destroyed = 0;
  gui::BindEvent("TestMain", "", gui::Event::kDestroyed, [&](const gui::EventArgs&) { ++destroyed; });
  gui::BindEvent("TestMain", "Go", gui::Event::kClicked, [](const gui::EventArgs&) { gui::EndProgram(3); });
  headless::At(10, [] { headless::Click("TestMain", "Go"); });
  // EndProgram(3) at 10 ends the loop, so this action must never run.
  headless::At(20, [] { ADD_FAILURE() << "ran after the end"; });
  gui::RunMessageLoop();
  // A second call after EndProgram does not run the routines again; the count stays at 1.
  gui::RunExitRoutines();
  EXPECT_EQ(exit_routine_runs, 1);
  EXPECT_EQ(headless::ExitRoutineRuns(), 1);
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 3);
  // Ending the program does not destroy the window, so no Destroyed event fires.
  EXPECT_EQ(destroyed, 0);
  // After the end, RunProgramStep returns false and the count stays at 1, so EndProgram(4) runs no
  // exit routine.
  EXPECT_FALSE(headless::RunProgramStep([] { gui::EndProgram(4); }));
  EXPECT_EQ(exit_routine_runs, 1);
}

TEST_F(WindowsTest, MessageLoopReturnsWhenNothingIsLeft) {
  gui::LoadStartupWindow("TestMain");
  // The loop runs until its last scheduled action at 300, then returns without ending the program.
  headless::At(300, [] {});
  gui::RunMessageLoop();
  EXPECT_EQ(headless::Now(), 300);
  EXPECT_FALSE(headless::ProgramEnded());
}

TEST_F(WindowsDeathTest, ModalWindowThatNothingCanCloseAborts) {
  // The threadsafe style re-executes the test binary for the death test instead of forking the
  // process as it stands.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // No handler or scheduled action can close this modal window, so the run time aborts instead of
  // waiting for ever.
  EXPECT_DEATH(gui::LoadWindow("TestMain", gui::kModal), "modal window TestMain is open and nothing");
}

TEST_F(WindowsDeathTest, AScriptedClickNeverReachesALaterWindowOfTheSameName) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gui::LoadStartupWindow("TestMain");
  gui::LoadWindow("TestDialog", gui::kModeless);
  // The click is aimed at the first TestDialog. After that one is unloaded and another is loaded
  // under the same name, the click must abort rather than reach the new window.
  headless::At(100, [] { headless::Click("TestDialog", "Ok"); });
  gui::UnloadWindow("TestDialog");
  gui::LoadWindow("TestDialog", gui::kModeless);
  EXPECT_DEATH(headless::RunFor(200), "aimed at window TestDialog, which was open when it was scheduled");
}

TEST_F(WindowsTest, WorkerPausesAndFileDialogsHeldOpenShareOneClock) {
  gui::LoadStartupWindow("TestMain");
  static std::vector<std::string> seen;
  seen.clear();
  gui::StartThread([] {
    for (int step = 1; step <= 3; ++step) {
      seen.push_back("worker " + std::to_string(headless::Now()));
      WaitPumpingMessages(100);
    }
  });
  sim::PutFile("C:\\a.gho", "image");
  // The dialog opened at 10 stays up 250 ms and closes at 260. Meanwhile the worker's pauses
  // advance the same clock through 0, 100 and 200, and at 50 the dialog blocks the main window.
  headless::AnswerFileDialogsAfter(250, {"C:\\a.gho"});
  headless::At(10, [] {
    gui::OpenCommonDialog("TestMain", "Browse");
    seen.push_back("dialog closed " + std::to_string(headless::Now()) + " " +
                   gui::ReadTextProperty("TestMain", "Browse", gui::Prop::kFileName));
  });
  headless::At(50, [] { seen.push_back(headless::Clickable("TestMain", "Go") ? "clickable" : "blocked"); });
  headless::WaitForWorkers();
  EXPECT_EQ(seen, (std::vector<std::string>{"worker 0", "blocked", "worker 100", "worker 200",
                                            "dialog closed 260 C:\\a.gho"}));
}

TEST_F(WindowsDeathTest, UnknownNamesAbortNamingThem) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  gui::LoadStartupWindow("TestMain");
  // An unknown control name and an unknown window name each abort with a message naming them.
  EXPECT_DEATH(gui::ReadIntProperty("TestMain", "Nothing", gui::Prop::kVisible),
               "TestMain has no control Nothing");
  EXPECT_DEATH(gui::LoadWindow("NoSuchWindow", gui::kModeless), "no window layout named NoSuchWindow");
}

}  // namespace
