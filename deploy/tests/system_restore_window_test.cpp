/*
 * Tests the system restore window. When the backup image exists in the data folder, the path box
 * proposes it; otherwise the box shows a red no-backup text and Restore Now is disabled. Browse
 * opens a file dialog in the data folder, answered in advance through headless::AnswerFileDialogs,
 * where an empty answer stands for a cancelled dialog. A chosen file replaces the path and enables
 * the restore. A cancelled dialog brings back the last chosen file; if no file was chosen, it
 * keeps the text and disables the restore. Restore Now deploys whatever path is in the box and
 * leaves the window open.
 */
#include "deploy/system_restore_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/tests/deploy_test_pc.h"
#include "layout_names/MainWindow.h"
#include "layout_names/SystemRestoreWindow.h"

namespace {

// The path the window looks for on opening: 8888.gho in the default data folder D:\dmrv.
constexpr char kBackupImage[] = "D:\\dmrv\\8888.gho";
constexpr char kNoBackupText[] = "未发现备份系统，请备份系统后使用！";

std::string Text(const char* control) {
  return GbkToUtf8(gui::ReadTextProperty(system_restore_window::kWindow, control, gui::Prop::kCaption));
}

// 1 when Restore Now is disabled, 0 when it is enabled.
std::int64_t RestoreButtonDisabled() {
  return gui::ReadIntProperty(system_restore_window::kWindow, system_restore_window::kRestoreButton,
                              gui::Prop::kDisabled);
}

class SystemRestoreWindowTest : public DeployTest {
 protected:
  void Open(bool with_backup_image) {
    // The image must be in place before the load, because the window checks for it when it opens.
    if (with_backup_image) sim::PutFile(kBackupImage, "image");
    gui::LoadWindow(system_restore_window::kWindow, gui::kModeless);
  }
  // The user picks a file that is there: the dialog takes no other.
  void PickImage(const std::string& path) {
    sim::PutFile(path, "image");
    Browse(path);
  }
  void Browse(const std::string& answer) {
    // Queues the answer for the next file dialog, then clicks Browse. An empty answer is a
    // cancelled dialog.
    headless::AnswerFileDialogs({answer});
    headless::Click(system_restore_window::kWindow, system_restore_window::kBrowseButton);
  }
};

TEST_F(SystemRestoreWindowTest, TheToolsTileOpensItModallyWithItsTexts) {
  gui::LoadWindow(main_window::kWindow, gui::kModeless);
  ShowPage(main_window::kToolsPage);
  bool open_inside = false;
  // This runs inside the modal load that the tile click starts. Closing the frame ends that load,
  // so the click returns with nothing deployed.
  headless::At(100, [&] {
    open_inside = gui::IsWindowLoaded(system_restore_window::kWindow);
    EXPECT_EQ(Text(""), "还原系统");
    EXPECT_EQ(Text(system_restore_window::kPathTitleLabel), "系统镜像所在的路径");
    EXPECT_EQ(Text(system_restore_window::kHintLabel),
              "*如无特殊要求，默认即可。路径中请不要有空格或者中文。");
    EXPECT_EQ(Text(system_restore_window::kBrowseButton), "浏览");
    EXPECT_EQ(Text(system_restore_window::kRestoreButton), "立即还原");
    EXPECT_EQ(GbkToUtf8(gui::ReadTextProperty(system_restore_window::kWindow,
                                              system_restore_window::kFileDialog, gui::Prop::kFilter)),
              "(GHO文件)*.gho|*.gho");
    headless::RequestClose(system_restore_window::kWindow);
  });
  headless::Click(main_window::kWindow, main_window::kSystemRestoreTile);
  EXPECT_TRUE(open_inside);
  EXPECT_FALSE(gui::IsWindowLoaded(system_restore_window::kWindow));
  EXPECT_TRUE(NothingDeployed());
}

TEST_F(SystemRestoreWindowTest, ProposesTheBackupImageWhenThereIsOne) {
  Open(true);
  EXPECT_EQ(Text(system_restore_window::kPathEdit), kBackupImage);
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  // 255 is the red of the no-backup text; a proposed image is shown in another colour.
  EXPECT_NE(gui::ReadIntProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                                 gui::Prop::kTextColor),
            255);
}

TEST_F(SystemRestoreWindowTest, SaysInRedThatThereIsNoBackupAndBlocksTheRestore) {
  Open(false);
  EXPECT_EQ(Text(system_restore_window::kPathEdit), kNoBackupText);
  EXPECT_EQ(gui::ReadIntProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                                 gui::Prop::kTextColor),
            255);
  EXPECT_EQ(RestoreButtonDisabled(), 1);
}

TEST_F(SystemRestoreWindowTest, BrowseOpensInTheDataFolderAndTakesTheChosenFile) {
  Open(false);
  // The initial folder is read after the pick and is still the data folder, not the chosen file's
  // folder.
  PickImage("D:\\images\\win7.gho");
  EXPECT_EQ(GbkToUtf8(gui::ReadTextProperty(system_restore_window::kWindow,
                                            system_restore_window::kFileDialog, gui::Prop::kInitialFolder)),
            "D:\\dmrv");
  EXPECT_EQ(Text(system_restore_window::kPathEdit), "D:\\images\\win7.gho");
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  // The red colour stays.
  EXPECT_EQ(gui::ReadIntProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                                 gui::Prop::kTextColor),
            255);
}

using BackupImageRow = NamedValue<bool>;

class FirstBrowseCancelledTest : public SystemRestoreWindowTest,
                                 public ::testing::WithParamInterface<BackupImageRow> {};

TEST_P(FirstBrowseCancelledTest, BlocksTheRestoreAndKeepsTheText) {
  // A cancelled first dialog disables the restore even when the backup image was proposed, and the
  // text stays as it was.
  Open(GetParam().value);
  const std::string before = Text(system_restore_window::kPathEdit);
  Browse("");
  EXPECT_EQ(Text(system_restore_window::kPathEdit), before);
  EXPECT_EQ(RestoreButtonDisabled(), 1);
}

INSTANTIATE_TEST_SUITE_P(BackupImage, FirstBrowseCancelledTest,
                         ::testing::Values(BackupImageRow{"WithoutBackupImage", false},
                                           BackupImageRow{"WithBackupImage", true}),
                         RowName());

TEST_F(SystemRestoreWindowTest, CancelAfterAnEarlierChoiceTakesThatChoiceAgain) {
  Open(true);
  PickImage("D:\\images\\win7.gho");
  // Text typed over the chosen path is dropped when the next dialog is cancelled, and the earlier
  // choice comes back.
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                            gui::Prop::kCaption, std::string("typed"));
  Browse("");
  EXPECT_EQ(Text(system_restore_window::kPathEdit), "D:\\images\\win7.gho");
  EXPECT_EQ(RestoreButtonDisabled(), 0);
  EXPECT_EQ(headless::FileDialogsShown(), 2);
}

TEST_F(SystemRestoreWindowTest, RestoreNowDeploysThePathInTheEditBox) {
  Open(true);
  headless::Click(system_restore_window::kWindow, system_restore_window::kRestoreButton);
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=1:1 -fx -sure -rb");
  EXPECT_EQ(sim::RestartRequests(), 1);
  EXPECT_TRUE(gui::IsWindowLoaded(system_restore_window::kWindow));
}

TEST_F(SystemRestoreWindowTest, RestoreNowWithAnEmptyPathDoesNothing) {
  Open(true);
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                            gui::Prop::kCaption, std::string());
  // An empty path is ignored outright: no deploy and no message box, unlike the refused paths,
  // which each show a message.
  headless::Click(system_restore_window::kWindow, system_restore_window::kRestoreButton);
  EXPECT_TRUE(NothingDeployed());
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
