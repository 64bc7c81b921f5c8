#include "userdata/preinstall_page.h"

#include <gtest/gtest.h>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sim/sim_pc.h"
#include "userdata/tests/userdata_test_pc.h"
#include "userdata/user_data_workers.h"

namespace {

class PreinstallPageTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    LoadWindow("MainWindow", kModeless);
  }
};

TEST_F(PreinstallPageTest, ShowingThePageAgainResetsItButNotTheStartButton) {
  const CopyInstance& page = PreinstallPageCopy();
  Put(UserFolder(1) + "doc.txt");
  OnReinstallCheckNextClicked();
  EXPECT_EQ(IntOf("MainWindow", "选择夹EX1", Prop::kPage), 3);
  Tick(page, 1);
  Tick(page, 2);
  RunWorkerOnWindowThread(page, RunPreinstallBackup);
  ASSERT_EQ(DisplaysOf(page), (Displays{"当前我的文档备份1/1", 100, "100.00%"}));

  OnReinstallCheckNextClicked();

  EXPECT_EQ(IntOf("MainWindow", "选择夹EX1", Prop::kPage), 3);
  EXPECT_EQ(Caption("MainWindow", "标签EX12"), "D:\\dmrv\\备份资料");
  EXPECT_EQ(DisplaysOf(page), (Displays{"准备备份...", 0, "0%"}));
  for (int category = 1; category <= 3; ++category) {
    EXPECT_EQ(IntOf("MainWindow", page.boxes[category - 1], Prop::kChecked), 0);
  }
  EXPECT_TRUE(headless::Clickable("MainWindow", "图片按钮EX7"));
}

TEST_F(PreinstallPageTest, TheStartButtonRunsTheBackupOnAThreadAndHandsOverToTheImageList) {
  Put(UserFolder(2) + "fav.url", "fav");
  OnReinstallCheckNextClicked();
  headless::Click("MainWindow", "选择框EX2");
  headless::Click("MainWindow", "图片按钮EX7");
  headless::WaitForWorkers();

  EXPECT_EQ(Get(TreeFolder(2) + "fav.url"), "fav");
  EXPECT_EQ(IntOf("MainWindow", "选择夹EX1", Prop::kPage), 4);
  EXPECT_EQ(State().busy_state.load(), kIdle);
  EXPECT_EQ(headless::WorkerPauses(), std::vector<std::int64_t>{50});
  EXPECT_FALSE(PreinstallPageCopy().running());
}

TEST_F(PreinstallPageTest, AClickDuringARunStartsNoSecondWorker) {
  Put(UserFolder(1) + "doc.txt");
  OnReinstallCheckNextClicked();
  Tick(PreinstallPageCopy(), 1);
  PreinstallPageCopy().running().store(true);
  OnPreinstallBackupClicked();
  headless::WaitForWorkers();
  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_EQ(IntOf("MainWindow", "选择夹EX1", Prop::kPage), 3);
}

}  // namespace
