// A program built without the boot chain's outside files: every deploy says so and writes
// nothing. This test program is linked without the fixture files.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sim/sim_pc.h"
#include "deploy/boot_files.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

class NoBootChainTest : public DeployTest {};

TEST_F(NoBootChainTest, EveryDeployIsRefusedWithAMessageAndNothingWritten) {
  const std::function<void()> deploys[] = {
      [] {
        LoadWindow(kRestartCountdownWindow, kModeless);
        headless::Click(kRestartCountdownWindow, "按钮1");
      },
      [] {
        LoadWindow(kSystemBackupWindow, kModeless);
        headless::Click(kSystemBackupWindow, "按钮1");
      },
      [] {
        sim::PutFile("D:\\dmrv\\8888.gho", "image");
        LoadWindow(kSystemRestoreWindow, kModeless);
        headless::Click(kSystemRestoreWindow, "按钮2");
      },
  };
  for (const std::function<void()>& deploy : deploys) {
    SetUp();
    ASSERT_FALSE(BootChainAvailable());
    deploy();
    EXPECT_TRUE(NothingDeployed());
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"本程序未附带系统引导文件，无法部署。"});
    TearDown();
  }
}

TEST_F(NoBootChainTest, TheCountdownAtZeroWritesNothingEither) {
  sim::SetWindowsVersion(kWindowsXp);
  sim::PutFile("C:\\boot.ini", "[boot loader]\r\ntimeout=30\r\n");
  headless::At(32000, [] { UnloadWindow(kRestartCountdownWindow); });
  LoadWindow(kRestartCountdownWindow, kModal);
  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(FileOnPc("C:\\boot.ini"), "[boot loader]\r\ntimeout=30\r\n");
  EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

}  // namespace
