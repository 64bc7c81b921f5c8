// Tests start the program more than once in one process: every run begins from a fresh state
// block, whatever the run before it left behind. And the block is never used before it exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shutdown.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "deploy/deploy_sequence.h"
#include "layout_names/MainWindow.h"
#include "userdata/copy_in_hand.h"
#include "userdata/copy_instances.h"

namespace {

using Names = std::vector<std::string>;

class SecondRunTest : public ProgramTest {
 protected:
  // Runs the program until OK to the close question has ended it.
  static void RunUntilClosed() {
    headless::AnswerMessageBoxes({gui::kAnswerOk});
    headless::At(1000, [] { headless::RequestClose(main_window::kWindow); });
    RunProgram();
    ASSERT_TRUE(headless::ProgramEnded());
  }

  // The first run is over; the second starts on the same PC in the same process.
  void StartAgain() {
    headless::WaitForWorkers();
    gui::RunExitRoutines();
    SetUp();
  }
};

TEST_F(SecondRunTest, TheCloseQuestionAndTheDestroyStepsComeBackInTheNextRun) {
  RunUntilClosed();
  StartAgain();
  RunUntilClosed();

  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(GbkToUtf8(headless::MessageBoxes()[0].text), kCloseQuestionText);
  EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_ForceStopTask", "XL_UnInit"}));
  EXPECT_FALSE(headless::TrayIconShown(main_window::kWindow));
}

// A run that ends in the middle of a deploy, a catalogue load and the copies leaves none of
// them running for the next.
TEST_F(SecondRunTest, NothingTheLastRunLeftRunningHoldsUpTheNext) {
  headless::At(500, [] {
    ProgramState& state = State();
    state.deploy_running = true;
    state.catalogue_load_running = true;
    state.page_copy_running = state.data_backup_running = state.data_restore_running = true;
  });
  RunUntilClosed();
  StartAgain();
  RunProgram();

  EXPECT_FALSE(DeployRunning());
  for (const CopyInstance* copy : {&PreinstallPageCopy(), &DataBackupCopy(), &DataRestoreCopy()})
    EXPECT_FALSE(copy->running()) << copy->window;
  EXPECT_FALSE(State().catalogue_load_running);
  bool copied = false;
  EXPECT_TRUE(RunAsCopyInHand([&copied] { copied = true; }));
  EXPECT_TRUE(copied);
}

TEST(ProgramStateDeathTest, UsingTheBlockBeforeItExistsEndsTheProcessWithAMessage) {
  // A process of its own that has never created a block, whatever ran in this one before.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(State(), "used before InitGlobals");
}

}  // namespace
