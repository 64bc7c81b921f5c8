#include "deploy/system_restore_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

constexpr char kBackupImage[] = "D:\\dmrv\\8888.gho";
constexpr char kNoBackupText[] = "未发现备份系统，请备份系统后使用！";

std::string Text(const char* control) {
  return GbkToUtf8(ReadTextProperty(kSystemRestoreWindow, control, Prop::kCaption));
}

std::int64_t RestoreButtonDisabled() {
  return ReadIntProperty(kSystemRestoreWindow, "按钮2", Prop::kDisabled);
}

class SystemRestoreWindowTest : public DeployTest {
 protected:
  void Open(bool with_backup_image) {
    if (with_backup_image) sim::PutFile(kBackupImage, "image");
    LoadWindow(kSystemRestoreWindow, kModeless);
  }
  void Browse(const std::string& answer) {
    headless::AnswerFileDialogs({answer});
    headless::Click(kSystemRestoreWindow, "按钮1");
  }
};

TEST_F(SystemRestoreWindowTest, TheToolsTileOpensItModallyWithItsTexts) {
  LoadWindow("MainWindow", kModeless);
  WriteControlProperty("MainWindow", "选择夹EX1", Prop::kPage, std::int64_t{7});
  bool open_inside = false;
  headless::At(100, [&] {
    open_inside = IsWindowLoaded(kSystemRestoreWindow);
    EXPECT_EQ(Text(""), "还原系统");
    EXPECT_EQ(Text("标签1"), "系统镜像所在的路径");
    EXPECT_EQ(Text("标签2"), "*如无特殊要求，默认即可。路径中请不要有空格或者中文。");
    EXPECT_EQ(Text("按钮1"), "浏览");
    EXPECT_EQ(Text("按钮2"), "立即还原");
    EXPECT_EQ(GbkToUtf8(ReadTextProperty(kSystemRestoreWindow, "通用对话框1", Prop::kFilter)),
              "(GHO文件)*.gho|*.gho");
    headless::RequestClose(kSystemRestoreWindow);
  });
  headless::Click("MainWindow", "图片按钮EX12");
  EXPECT_TRUE(open_inside);
  EXPECT_FALSE(IsWindowLoaded(kSystemRestoreWindow));
  EXPECT_TRUE(NothingDeployed());
}

TEST_F(SystemRestoreWindowTest, ProposesTheBackupImageWhenThereIsOne) {
  Open(true);
  EXPECT_EQ(Text("编辑框1"), kBackupImage);
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  EXPECT_NE(ReadIntProperty(kSystemRestoreWindow, "编辑框1", Prop::kTextColor), 255);
}

TEST_F(SystemRestoreWindowTest, SaysInRedThatThereIsNoBackupAndBlocksTheRestore) {
  Open(false);
  EXPECT_EQ(Text("编辑框1"), kNoBackupText);
  EXPECT_EQ(ReadIntProperty(kSystemRestoreWindow, "编辑框1", Prop::kTextColor), 255);
  EXPECT_EQ(RestoreButtonDisabled(), 1);
}

TEST_F(SystemRestoreWindowTest, BrowseOpensInTheDataFolderAndTakesTheChosenFile) {
  Open(false);
  Browse("E:\\images\\win7.gho");
  EXPECT_EQ(GbkToUtf8(ReadTextProperty(kSystemRestoreWindow, "通用对话框1", Prop::kInitialFolder)),
            "D:\\dmrv");
  EXPECT_EQ(Text("编辑框1"), "E:\\images\\win7.gho");
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  // The red colour stays.
  EXPECT_EQ(ReadIntProperty(kSystemRestoreWindow, "编辑框1", Prop::kTextColor), 255);
}

using BackupImageRow = NamedValue<bool>;

class FirstBrowseCancelledTest : public SystemRestoreWindowTest,
                                 public ::testing::WithParamInterface<BackupImageRow> {};

TEST_P(FirstBrowseCancelledTest, BlocksTheRestoreAndKeepsTheText) {
  Open(GetParam().value);
  const std::string before = Text("编辑框1");
  Browse("");
  EXPECT_EQ(Text("编辑框1"), before);
  EXPECT_EQ(RestoreButtonDisabled(), 1);
}

INSTANTIATE_TEST_SUITE_P(BackupImage, FirstBrowseCancelledTest,
                         ::testing::Values(BackupImageRow{"WithoutBackupImage", false},
                                           BackupImageRow{"WithBackupImage", true}),
                         RowName());

TEST_F(SystemRestoreWindowTest, CancelAfterAnEarlierChoiceTakesThatChoiceAgain) {
  Open(true);
  Browse("E:\\images\\win7.gho");
  WriteControlProperty(kSystemRestoreWindow, "编辑框1", Prop::kCaption, std::string("typed"));
  Browse("");
  EXPECT_EQ(Text("编辑框1"), "E:\\images\\win7.gho");
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  EXPECT_EQ(headless::FileDialogsShown(), 2);
}

TEST_F(SystemRestoreWindowTest, RestoreNowDeploysThePathInTheEditBox) {
  Open(true);
  headless::Click(kSystemRestoreWindow, "按钮2");
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=1:1 -fx -sure -rb");
  EXPECT_EQ(sim::RestartRequests(), 1);
  EXPECT_TRUE(IsWindowLoaded(kSystemRestoreWindow));
}

TEST_F(SystemRestoreWindowTest, RestoreNowWithAnEmptyPathDoesNothing) {
  Open(true);
  WriteControlProperty(kSystemRestoreWindow, "编辑框1", Prop::kCaption, std::string());
  headless::Click(kSystemRestoreWindow, "按钮2");
  EXPECT_TRUE(NothingDeployed());
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
