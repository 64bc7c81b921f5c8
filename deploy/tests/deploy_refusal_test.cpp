// Deploys that must not run: unsafe input, and a deploy asked for inside a running one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

class DeployRefusalTest : public DeployTest {};

TEST_F(DeployRefusalTest, ImageKeyMustBeAPlainFileName) {
  const std::string refused[] = {"",    ".",      "..",    "win 7",  "..\\win7", "a\\b",
                                 "a/b", "C:win7", "a&b",   "a|b",    "a>b",      "a<b",
                                 "a^b", "%TEMP%", "\"x\"", "a\r\nb", "win7\t",   Gbk("系统")};
  for (const std::string& key : refused) {
    SetUp();
    State().selected_key = key;
    DeployAndReboot();
    EXPECT_TRUE(NothingDeployed()) << key;
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"系统镜像名称无效，已取消本次操作。"}) << key;
    TearDown();
  }
  for (const std::string key : {"win7", "Win_10-x64.v2", "...", "a..b", "W"}) {
    SetUp();
    State().selected_key = key;
    DeployAndReboot();
    EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
              "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\" + key + ".gho:1,dst=1:1 -fx -sure -rb");
    EXPECT_EQ(sim::RestartRequests(), 1) << key;
    EXPECT_TRUE(headless::MessageBoxes().empty()) << key;
    TearDown();
  }
}

TEST_F(DeployRefusalTest, RestorePathMustNotChainACommand) {
  for (const std::string path : {"D:\\a&b.gho", "D:\\a|b.gho", "D:\\a<b.gho", "D:\\a>b.gho", "D:\\a^b.gho",
                                 "D:\\a.gho\r\nformat c:", "D:\\a.gho\nx", "D:\\a.gho\r"}) {
    SetUp();
    DeploySystemRestore(path);
    EXPECT_TRUE(NothingDeployed()) << path;
    EXPECT_EQ(MessageBoxTexts(),
              std::vector<std::string>{"镜像路径中含有不允许的字符（& | < > ^ 或换行），已取消本次操作。"})
        << path;
    TearDown();
  }
  // Other characters are the user's own choice.
  sim::PutFile("D:\\my_images\\(old)8888#1.gho", "image");
  DeploySystemRestore("D:\\my_images\\(old)8888#1.gho");
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\my_images\\(old)8888#1.gho:1,dst=1:1 -fx -sure -rb");
}

TEST_F(DeployRefusalTest, NoDeployStartsInsideARunningOne) {
  const std::function<void()> events[] = {
      [] { headless::Click(kRestartCountdownWindow, "按钮1"); },
      [] {
        State().restart_countdown = 0;
        OnCountdownTick();
      },
      [] { headless::Click(kSystemBackupWindow, "按钮1"); },
      [] { headless::Click(kSystemRestoreWindow, "按钮2"); },
  };
  for (const std::function<void()>& event : events) {
    SetUp();
    for (const char* window : {kRestartCountdownWindow, kSystemBackupWindow, kSystemRestoreWindow}) {
      LoadWindow(window, kModeless);
    }
    WriteControlProperty(kSystemRestoreWindow, "编辑框1", Prop::kCaption, std::string("D:\\dmrv\\other.gho"));
    // Due now: dispatched by the deploy's first ProcessPendingEvents.
    int dispatched = 0;
    headless::At(headless::Now(), [&] {
      ++dispatched;
      event();
    });
    DeployAndReboot();
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(sim::ProgramRuns().size(), 6u);
    EXPECT_EQ(sim::RestartRequests(), 1);
    EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
              "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb");
    TearDown();
  }
}

TEST_F(DeployRefusalTest, AnotherDeployRunsOnceTheFirstHasEnded) {
  DeployAndReboot();
  DeploySystemBackup();
  EXPECT_EQ(sim::ProgramRuns().size(), 12u);
  EXPECT_EQ(sim::RestartRequests(), 2);
}

}  // namespace
