// A program built without the boot chain's outside files: every deploy says so and writes
// nothing. This test program is linked without the fixture files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/boot_files.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"
#include "deploy/tests/deploy_test_pc.h"
#include "layout_names/RestartCountdownWindow.h"
#include "layout_names/SystemBackupWindow.h"
#include "layout_names/SystemRestoreWindow.h"

namespace {

// A named way to start one deploy through its window, confirming it as a user would.
struct DeployCase {
  const char* name;
  std::function<void()> deploy;
};

const DeployCase kDeploys[] = {
    {"ReinstallConfirmed",
     [] {
       gui::LoadWindow(restart_countdown_window::kWindow, gui::kModeless);
       headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
     }},
    {"BackupConfirmed",
     [] {
       gui::LoadWindow(system_backup_window::kWindow, gui::kModeless);
       headless::Click(system_backup_window::kWindow, system_backup_window::kConfirmButton);
     }},
    {"RestoreConfirmed",
     [] {
       // An image is put at the backup path first, so that the restore window enables its restore
       // button.
       sim::PutFile("D:\\dmrv\\8888.gho", "image");
       gui::LoadWindow(system_restore_window::kWindow, gui::kModeless);
       headless::Click(system_restore_window::kWindow, system_restore_window::kRestoreButton);
     }},
};

class NoBootChainDeployTest : public DeployTest, public ::testing::WithParamInterface<DeployCase> {};

TEST_P(NoBootChainDeployTest, IsRefusedWithAMessageAndNothingWritten) {
  // Guards the premise: with no fixture files linked in, the boot chain reports itself
  // unavailable. Without this check the rows below would test nothing.
  ASSERT_FALSE(BootChainAvailable());
  GetParam().deploy();
  EXPECT_TRUE(NothingDeployed());
  // Exactly one message, and it is the same for all three deploys.
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"本程序未附带系统引导文件，无法部署。"});
}

INSTANTIATE_TEST_SUITE_P(Deploys, NoBootChainDeployTest, ::testing::ValuesIn(kDeploys), RowName());

class NoBootChainTest : public DeployTest {};

TEST_F(NoBootChainTest, TheCountdownAtZeroWritesNothingEither) {
  // An XP PC with a boot.ini: the refusal at zero must leave the file's bytes as they were.
  sim::SetWindowsVersion(kWindowsXp);
  sim::PutFile("C:\\boot.ini", "[boot loader]\r\ntimeout=30\r\n");
  // The count reaches zero 31 s after opening. Closing the window at 32000 ms ends the modal load
  // after that point, and the single message box is the refusal.
  headless::At(32000, [] { gui::UnloadWindow(restart_countdown_window::kWindow); });
  gui::LoadWindow(restart_countdown_window::kWindow, gui::kModal);
  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(FileOnPc("C:\\boot.ini"), "[boot loader]\r\ntimeout=30\r\n");
  EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

}  // namespace
