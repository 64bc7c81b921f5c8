/*
 * Drives the restart countdown window on virtual time over a headless run time, with the main
 * window open on its download page. Each test first schedules its checks and clicks with
 * headless::At, then opens the window modally. The modal load runs virtual time until the window
 * is unloaded, so everything must be scheduled before it. Snapshots record the Install Now
 * caption, the restart requests and the file writes at chosen moments. The tests cover the count,
 * the deploy at zero, Install Now, and each way of cancelling at each stage of a deploy.
 */
#include "deploy/restart_countdown_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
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
#include "layout_names/RestartCountdownWindow.h"

namespace {

// A snapshot of one moment: the button caption converted from GBK, the number of restarts
// requested, and the number of file writes so far.
struct Seen {
  std::string caption;  // UTF-8
  int restarts = 0;
  std::size_t writes = 0;
};

class RestartCountdownWindowTest : public DeployTest {
 protected:
  void SetUp() override {
    DeployTest::SetUp();
    // The main window is opened on the download page so that a cancel can be seen switching it to
    // the start page.
    gui::LoadWindow(main_window::kWindow, gui::kModeless);
    ShowPage(main_window::kDownloadPage);
  }

  // Notes what the window shows, and what the deploy did, at the virtual time (half a second
  // after a tick, so the tick has run).
  void SeeAt(std::int64_t at_ms) {
    // The callback is queued now but runs only when the modal load started by OpenUntil reaches
    // that time, so SeeAt calls must come before OpenUntil.
    headless::At(at_ms, [this] {
      seen_.push_back(
          {GbkToUtf8(gui::ReadTextProperty(restart_countdown_window::kWindow,
                                           restart_countdown_window::kInstallNowButton, gui::Prop::kCaption)),
           sim::RestartRequests(), sim::FileWrites().size()});
    });
  }

  // Opens the window as the image download does; it closes at close_at_ms.
  void OpenUntil(std::int64_t close_at_ms) {
    // The close is scheduled before the modal load, which returns only once the close has run.
    headless::At(close_at_ms, [] { gui::UnloadWindow(restart_countdown_window::kWindow); });
    gui::LoadWindow(restart_countdown_window::kWindow, gui::kModal);
  }

  std::vector<Seen> seen_;
};

TEST_F(RestartCountdownWindowTest, ShowsItsTextsWhenOpened) {
  headless::At(500, [] {
    auto text = [](const char* control) {
      return GbkToUtf8(
          gui::ReadTextProperty(restart_countdown_window::kWindow, control, gui::Prop::kCaption));
    };
    EXPECT_EQ(text(""), "系统即将重新启动");
    EXPECT_EQ(text(restart_countdown_window::kNoticeLabel),
              "一键重装系统已部署完成，系统重启后马上进入自动重装界\r\n\r\n面。点击 “取消” "
              "按钮将会撤销本次重装任务。");
    EXPECT_EQ(text(restart_countdown_window::kInstallNowButton), "立即重装");
    EXPECT_EQ(text(restart_countdown_window::kCancelButton), "取消");
  });
  OpenUntil(600);
}

TEST_F(RestartCountdownWindowTest, CountsDownDeploysOnceAtZeroAndStops) {
  // A tick comes each second after opening, and the tick at k seconds shows 31-k. So 1500 sees
  // 30S, and 30500 sees 1S with nothing written yet. At 31500 the caption is 0S and one restart
  // has been requested. The later snapshots show the count stays at 0 and the deploy is not
  // repeated.
  for (std::int64_t at : {1500, 30500, 31500, 32500, 33500}) SeeAt(at);
  OpenUntil(34000);

  ASSERT_EQ(seen_.size(), 5u);
  EXPECT_EQ(seen_[0].caption, "立即重装30S");
  EXPECT_EQ(seen_[1].caption, "立即重装1S");
  EXPECT_EQ(seen_[1].writes, 0u);
  EXPECT_EQ(seen_[2].caption, "立即重装0S");
  EXPECT_EQ(seen_[2].restarts, 1);
  EXPECT_EQ(seen_[3].caption, "立即重装0S");
  EXPECT_EQ(seen_[4].caption, "立即重装0S");
  EXPECT_EQ(seen_[4].restarts, 1);
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb");
}

TEST_F(RestartCountdownWindowTest, InstallNowDeploysAtOnceAndStopsTheCount) {
  // The tick at 5000 showed 26S and the click at 5200 deploys at once. The snapshot at 6500 still
  // shows 26S, so the count stopped. The second click deploys again, which gives two restarts.
  headless::At(5200, [] {
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
  });
  SeeAt(5300);
  SeeAt(6500);
  headless::At(7200, [] {
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
  });
  SeeAt(7300);
  OpenUntil(8000);

  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[0].restarts, 1);
  EXPECT_EQ(seen_[1].caption, "立即重装26S");
  EXPECT_EQ(seen_[2].restarts, 2);
}

TEST_F(RestartCountdownWindowTest, CancelBeforeZeroWritesNothingAndShowsTheStartPage) {
  headless::At(29500, [] {
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kCancelButton);
  });
  // The modal load returns as soon as the cancel at 29500 closes the window. RunFor then runs past
  // 31000, where zero would otherwise have deployed.
  gui::LoadWindow(restart_countdown_window::kWindow, gui::kModal);
  EXPECT_FALSE(gui::IsWindowLoaded(restart_countdown_window::kWindow));
  EXPECT_EQ(headless::Now(), 29500);
  headless::RunFor(5000);

  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(State().restart_countdown, 1);
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kStartPage);
}

// When the user cancels, and how.
enum class Moment { kCounting, kDuringTheDeploy, kAfterTheDeploy, kAfterADeployThatWroteNothing };
// kQueuedCancelClick calls the handler directly, skipping the button's disabled state. kFrameClose
// asks the frame to close.
enum class Way { kCancelButton, kQueuedCancelClick, kFrameClose };

// cancelled is the expected outcome. editor_runs is the number of programs the deploy should run,
// which is zero when the deploy is refused or never starts. restarts and messages are the restart
// requests and message box texts expected at the end.
struct CancelCase {
  const char* name;
  Moment moment;
  Way way;
  bool cancelled;  // the window closed and MainWindow shows its start page
  std::size_t editor_runs;
  int restarts;
  std::vector<std::string> messages;
};

std::ostream& operator<<(std::ostream& out, const CancelCase& c) {
  return out << c.name;
}

void Cancel(Way way) {
  switch (way) {
    case Way::kCancelButton:
      headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kCancelButton);
      break;
    // A click that was queued before the button was disabled reaches the handler.
    case Way::kQueuedCancelClick: OnCancelReinstallClicked(); break;
    case Way::kFrameClose: headless::RequestClose(restart_countdown_window::kWindow); break;
  }
}

class CountdownCancelTest : public RestartCountdownWindowTest,
                            public ::testing::WithParamInterface<CancelCase> {};

// 取消 and the frame's close either cancel before anything is written, or are refused from the
// moment the deploy begins: never the start page and a restart both.
TEST_P(CountdownCancelTest, CancelsOnlyWhileNothingIsInPlace) {
  const CancelCase& c = GetParam();
  const Way way = c.way;
  // An invalid key makes the deploy refuse with the bad-key message and write nothing, so a later
  // cancel still succeeds.
  if (c.moment == Moment::kAfterADeployThatWroteNothing) State().selected_key = "..\\x";
  if (c.moment == Moment::kCounting) {
    headless::At(10500, [way] { Cancel(way); });
  } else {
    headless::At(5200, [] {
      headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
    });
  }
  if (c.moment == Moment::kDuringTheDeploy) {
    // While the boot editor runs its first command.
    sim::OnProgramRun([way, acted = false](const sim::ProgramRun&) mutable {
      if (!acted) Cancel(way);
      acted = true;
    });
  }
  if (c.moment == Moment::kAfterTheDeploy || c.moment == Moment::kAfterADeployThatWroteNothing) {
    headless::At(6000, [way] { Cancel(way); });
  }
  // A window still open at 40000 ms is closed here so that the modal load returns. The checks at
  // 39000 run before that, while the window would still be open.
  headless::At(40000, [] {
    if (gui::IsWindowLoaded(restart_countdown_window::kWindow))
      gui::UnloadWindow(restart_countdown_window::kWindow);
  });
  headless::At(39000, [&c] {
    EXPECT_EQ(gui::IsWindowLoaded(restart_countdown_window::kWindow), !c.cancelled);
    if (!c.cancelled) {
      EXPECT_EQ(gui::ReadIntProperty(restart_countdown_window::kWindow,
                                     restart_countdown_window::kCancelButton, gui::Prop::kDisabled),
                c.editor_runs > 0 ? 1 : 0);
    }
  });
  gui::LoadWindow(restart_countdown_window::kWindow, gui::kModal);

  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            c.cancelled ? main_window::kStartPage : main_window::kDownloadPage);
  EXPECT_EQ(sim::ProgramRuns().size(), c.editor_runs);
  EXPECT_EQ(sim::RestartRequests(), c.restarts);
  EXPECT_EQ(MessageBoxTexts(), c.messages);
  if (c.cancelled && c.moment == Moment::kCounting) {
    EXPECT_TRUE(NothingDeployed());
  }
}

constexpr char kBadKey[] = "系统镜像名称无效，已取消本次操作。";

// Every deploy that starts runs six programs and requests one restart, and after that no way of
// cancelling closes the window. A refused deploy leaves cancel working and shows the bad-key
// message.
INSTANTIATE_TEST_SUITE_P(
    Moments, CountdownCancelTest,
    ::testing::Values(
        CancelCase{"CancelWhileCounting", Moment::kCounting, Way::kCancelButton, true, 0, 0, {}},
        CancelCase{"FrameCloseWhileCounting", Moment::kCounting, Way::kFrameClose, true, 0, 0, {}},
        CancelCase{"CancelDuringTheDeploy", Moment::kDuringTheDeploy, Way::kCancelButton, false, 6, 1, {}},
        CancelCase{"QueuedCancelDuringTheDeploy",
                   Moment::kDuringTheDeploy,
                   Way::kQueuedCancelClick,
                   false,
                   6,
                   1,
                   {}},
        CancelCase{"FrameCloseDuringTheDeploy", Moment::kDuringTheDeploy, Way::kFrameClose, false, 6, 1, {}},
        CancelCase{"CancelAfterTheDeploy", Moment::kAfterTheDeploy, Way::kCancelButton, false, 6, 1, {}},
        CancelCase{
            "QueuedCancelAfterTheDeploy", Moment::kAfterTheDeploy, Way::kQueuedCancelClick, false, 6, 1, {}},
        CancelCase{"FrameCloseAfterTheDeploy", Moment::kAfterTheDeploy, Way::kFrameClose, false, 6, 1, {}},
        CancelCase{"CancelAfterADeployThatWroteNothing",
                   Moment::kAfterADeployThatWroteNothing,
                   Way::kCancelButton,
                   true,
                   0,
                   0,
                   {kBadKey}},
        CancelCase{"FrameCloseAfterADeployThatWroteNothing",
                   Moment::kAfterADeployThatWroteNothing,
                   Way::kFrameClose,
                   true,
                   0,
                   0,
                   {kBadKey}}),
    RowName());

TEST_F(RestartCountdownWindowTest, EveryOpeningStartsAgainAtThirty) {
  // The first opening closes at 10500 and the second opens at that moment. The snapshot at 11600
  // comes after the second opening's first tick at 11500 and shows 30S again, not a count carried
  // over.
  OpenUntil(10500);
  SeeAt(11600);
  OpenUntil(12000);

  ASSERT_EQ(seen_.size(), 1u);
  EXPECT_EQ(seen_[0].caption, "立即重装30S");
}

// A later deploy that is refused does not take back the boot entry the first one put in place.
TEST_F(RestartCountdownWindowTest, ARefusedSecondDeployKeepsCancelRefused) {
  // The first click deploys at 5200. At 6200 the key is made invalid, so the second Install Now is
  // refused. The cancel right after it is still refused, because the first deploy is in place.
  headless::At(5200, [] {
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
  });
  headless::At(6200, [] {
    State().selected_key = "..\\x";
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton);
    headless::Click(restart_countdown_window::kWindow, restart_countdown_window::kCancelButton);
  });
  bool open_after_cancel = false;
  headless::At(6300, [&] { open_after_cancel = gui::IsWindowLoaded(restart_countdown_window::kWindow); });
  OpenUntil(8000);

  EXPECT_TRUE(open_after_cancel);
  EXPECT_EQ(sim::RestartRequests(), 1);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{kBadKey});
  EXPECT_EQ(gui::ReadIntProperty(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kDownloadPage);
}

}  // namespace
