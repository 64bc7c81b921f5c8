#include "deploy/restart_countdown_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

struct Seen {
  std::string caption;  // UTF-8
  int restarts = 0;
  std::size_t writes = 0;
};

class RestartCountdownWindowTest : public DeployTest {
 protected:
  void SetUp() override {
    DeployTest::SetUp();
    LoadWindow("MainWindow", false);
    WriteControlProperty("MainWindow", "选择夹EX1", Prop::kPage, std::int64_t{5});
  }

  // Notes what the window shows, and what the deploy did, at the virtual time (half a second
  // after a tick, so the tick has run).
  void SeeAt(std::int64_t at_ms) {
    headless::At(at_ms, [this] {
      seen_.push_back({GbkToUtf8(ReadTextProperty(kRestartCountdownWindow, "按钮1", Prop::kCaption)),
                       sim::RestartRequests(), sim::FileWrites().size()});
    });
  }

  // Opens the window as the image download does; it closes at close_at_ms.
  void OpenUntil(std::int64_t close_at_ms) {
    headless::At(close_at_ms, [] { UnloadWindow(kRestartCountdownWindow); });
    LoadWindow(kRestartCountdownWindow, true);
  }

  std::vector<Seen> seen_;
};

TEST_F(RestartCountdownWindowTest, ShowsItsTextsWhenOpened) {
  headless::At(500, [] {
    auto text = [](const char* control) {
      return GbkToUtf8(ReadTextProperty(kRestartCountdownWindow, control, Prop::kCaption));
    };
    EXPECT_EQ(text(""), "系统即将重新启动");
    EXPECT_EQ(text("标签1"),
              "一键重装系统已部署完成，系统重启后马上进入自动重装界\r\n\r\n面。点击 “取消” "
              "按钮将会撤销本次重装任务。");
    EXPECT_EQ(text("按钮1"), "立即重装");
    EXPECT_EQ(text("按钮2"), "取消");
  });
  OpenUntil(600);
}

TEST_F(RestartCountdownWindowTest, CountsDownAndDeploysOnceAtZero) {
  for (std::int64_t at : {1500, 30500, 31500, 32500, 33500}) SeeAt(at);
  OpenUntil(34000);

  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_EQ(seen_[0].caption, "立即重装30S");
  EXPECT_EQ(seen_[1].caption, "立即重装1S");
  EXPECT_EQ(seen_[1].writes, 0u);
  EXPECT_EQ(seen_[2].caption, "立即重装0S");
  EXPECT_EQ(seen_[2].restarts, 1);
  EXPECT_EQ(seen_[3].caption, "立即重装-1S");
  EXPECT_EQ(seen_[4].caption, "立即重装-2S");
  EXPECT_EQ(seen_[4].restarts, 1);
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb");
}

TEST_F(RestartCountdownWindowTest, InstallNowDeploysAtOnceAndTheCountGoesOn) {
  headless::At(5200, [] { headless::Click(kRestartCountdownWindow, "按钮1"); });
  SeeAt(5300);
  SeeAt(6500);
  headless::At(7200, [] { headless::Click(kRestartCountdownWindow, "按钮1"); });
  SeeAt(7300);
  OpenUntil(8000);

  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].restarts, 1);
  EXPECT_EQ(seen_[1].caption, "立即重装25S");
  EXPECT_EQ(seen_[2].restarts, 2);
}

TEST_F(RestartCountdownWindowTest, CancelBeforeZeroWritesNothingAndShowsTheStartPage) {
  headless::At(29500, [] { headless::Click(kRestartCountdownWindow, "按钮2"); });
  LoadWindow(kRestartCountdownWindow, true);
  EXPECT_FALSE(IsWindowLoaded(kRestartCountdownWindow));
  EXPECT_EQ(headless::Now(), 29500);
  headless::RunFor(5000);

  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(State().restart_countdown, 1);
  EXPECT_EQ(ReadIntProperty("MainWindow", "选择夹EX1", Prop::kPage), 1);
}

TEST_F(RestartCountdownWindowTest, ClosingOtherwiseWritesNothingAndKeepsThePage) {
  headless::At(10500, [] { headless::RequestClose(kRestartCountdownWindow); });
  LoadWindow(kRestartCountdownWindow, true);
  headless::RunFor(30000);

  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(ReadIntProperty("MainWindow", "选择夹EX1", Prop::kPage), 5);
}

TEST_F(RestartCountdownWindowTest, EveryOpeningStartsAgainAtThirty) {
  OpenUntil(10500);
  SeeAt(11600);
  OpenUntil(12000);

  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].caption, "立即重装30S");
}

}  // namespace
