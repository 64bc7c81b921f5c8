/*
 * Tests the preinstall backup page of the main window. SetUp loads the main window on top of
 * UserDataTest's PC, and each test shows the page through OnReinstallCheckNextClicked. The tests
 * check that showing the page again after a run resets it, and that its start button runs the
 * backup on a worker and hands over to the image list page. They also check that a click while a
 * run is marked as going on starts nothing.
 */
#include "userdata/preinstall_page.h"

#include <gtest/gtest.h>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "layout_names/MainWindow.h"
#include "userdata/tests/userdata_test_pc.h"
#include "userdata/user_data_workers.h"

namespace {

class PreinstallPageTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    gui::LoadWindow(main_window::kWindow, gui::kModeless);
  }
};

// Documents and favorites are ticked but only one documents file exists, so the run ends at 1/1.
// Calling Next again must reset the status, bar and percent and untick all three boxes, while the
// start button stays clickable.
TEST_F(PreinstallPageTest, ShowingThePageAgainResetsItButNotTheStartButton) {
  const CopyInstance& page = PreinstallPageCopy();
  Put(UserFolder(1) + "doc.txt");
  OnReinstallCheckNextClicked();
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kPreinstallBackupPage);
  Tick(page, 1);
  Tick(page, 2);
  RunWorkerOnWindowThread(page, RunPreinstallBackup);
  // Bar 100 and 100.00% show that the one-file run finished before the page is shown again.
  ASSERT_EQ(DisplaysOf(page), (Displays{"当前我的文档备份1/1", 100, "100.00%"}));

  OnReinstallCheckNextClicked();

  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kPreinstallBackupPage);
  // The label shows the data folder followed by the backup folder's name.
  EXPECT_EQ(Caption(main_window::kWindow, main_window::kBackupRootLabel), "D:\\dmrv\\备份资料");
  EXPECT_EQ(DisplaysOf(page), (Displays{"准备备份...", 0, "0%"}));
  for (int category = 1; category <= 3; ++category) {
    EXPECT_EQ(IntOf(main_window::kWindow, page.boxes[category - 1], gui::Prop::kChecked), 0);
  }
  EXPECT_TRUE(headless::Clickable(main_window::kWindow, main_window::kPreinstallStartButton));
}

// Only the favorites box is ticked, so the favorites file lands in category 2 of the tree.
// Afterwards the page has moved to the image list, the busy state is idle, and the run took one 50
// ms pause for its one file.
TEST_F(PreinstallPageTest, TheStartButtonRunsTheBackupOnAThreadAndHandsOverToTheImageList) {
  Put(UserFolder(2) + "fav.url", "fav");
  OnReinstallCheckNextClicked();
  headless::Click(main_window::kWindow, main_window::kPreinstallFavoritesBox);
  headless::Click(main_window::kWindow, main_window::kPreinstallStartButton);
  headless::WaitForWorkers();

  EXPECT_EQ(Get(TreeFolder(2) + "fav.url"), "fav");
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  EXPECT_EQ(State().busy_state.load(), kIdle);
  EXPECT_EQ(headless::WorkerPauses(), std::vector<std::int64_t>{50});
  EXPECT_FALSE(PreinstallPageCopy().running());
}

// A set running flag keeps the click from writing any file or leaving the page.
TEST_F(PreinstallPageTest, AClickDuringARunStartsNoSecondWorker) {
  Put(UserFolder(1) + "doc.txt");
  OnReinstallCheckNextClicked();
  Tick(PreinstallPageCopy(), 1);
  PreinstallPageCopy().running().store(true);
  OnPreinstallBackupClicked();
  headless::WaitForWorkers();
  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kPreinstallBackupPage);
}

}  // namespace
