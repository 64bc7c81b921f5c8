// The tools branch: the hardware check and the software check on page 6, then the tools page.
#include <map>
#include <vector>

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"
#include "layout_names/MainWindow.h"
#include "layout_names/SystemBackupWindow.h"
#include "layout_names/SystemRestoreWindow.h"

namespace {

using S = CheckStatus;
// Time of the tools button click. Probe times are counted from it.
constexpr std::int64_t kClickAt = 1000;
constexpr std::int64_t kGrey = kCheckGrey;
constexpr std::int64_t kRed = kCheckRed;

// Indexes into the pair that ProbeAt stores: the hardware line first, then the software line.
enum LineIndex { kHardware, kSoftware };

struct Probe {
  std::int64_t after_click;
  LineIndex line;
  // The caption, colour, progress and status the line must show at that moment.
  LineView expected;
};

class ToolsChecksTest : public ProgramTest {
 protected:
  // Saves both lines and the busy state, keyed by the absolute time. Two probes at the same time
  // write the same snapshot, so they read one shared entry.
  void ProbeAt(std::int64_t at_ms) {
    headless::At(at_ms, [this, at_ms] {
      views_[at_ms] = {ReadLine(kToolsHardwareLine), ReadLine(kSoftwareLine)};
      busy_[at_ms] = State().busy_state;
    });
  }
  static void ClickTools(std::int64_t at_ms) {
    headless::At(at_ms, [] { headless::Click(main_window::kWindow, main_window::kToolsNavButton); });
  }
  std::map<std::int64_t, std::vector<LineView>> views_;
  std::map<std::int64_t, int> busy_;
};

// The hardware bar goes 12, 50, 62, 87 and reaches 100 at 650 ms. The software line starts at that
// same moment, and its ten components follow 200 ms apart from 1800. Each bar value lags its
// caption by one step: component 2 shows 10, and component 10 shows 90.
const Probe kPassingRun[] = {
    {100, kHardware, {"检测基础运行环境", kGrey, 0, S::kRunning}},
    {100, kSoftware, {"检测软件安装环境", kGrey, 0, S::kPending}},
    {300, kHardware, {"正在检测内存使用情况...", kGrey, 12, S::kRunning}},
    {900, kHardware, {"正在检测显示器分辨率..", kGrey, 50, S::kRunning}},
    {1100, kHardware, {"正在检测硬盘状态..", kGrey, 62, S::kRunning}},
    {1500, kHardware, {"正在检测网卡信息..", kGrey, 87, S::kRunning}},
    {1650, kHardware, {"硬件检测已通过.", kGrey, 100, S::kPassed}},
    {1650, kSoftware, {"检测软件安装环境", kGrey, 0, S::kRunning}},
    // The caption comes before each step's pause, the bar after it.
    {1800, kSoftware, {"正在检测软件组件1", kGrey, 0, S::kRunning}},
    {2000, kSoftware, {"正在检测软件组件2", kGrey, 10, S::kRunning}},
    {2200, kSoftware, {"正在检测软件组件3", kGrey, 20, S::kRunning}},
    {2400, kSoftware, {"正在检测软件组件4", kGrey, 30, S::kRunning}},
    {2600, kSoftware, {"正在检测软件组件5", kGrey, 40, S::kRunning}},
    {2800, kSoftware, {"正在检测软件组件6", kGrey, 50, S::kRunning}},
    {3000, kSoftware, {"正在检测软件组件7", kGrey, 60, S::kRunning}},
    {3200, kSoftware, {"正在检测软件组件8", kGrey, 70, S::kRunning}},
    {3400, kSoftware, {"正在检测软件组件9", kGrey, 80, S::kRunning}},
    {3600, kSoftware, {"正在检测软件组件10", kGrey, 90, S::kRunning}},
    {3750, kSoftware, {"软件检测已通过.", kGrey, 100, S::kPassed}},
};

TEST_F(ToolsChecksTest, APassingRunEnablesTheNextButtonToTheToolsPage) {
  ClickTools(kClickAt);
  for (const Probe& probe : kPassingRun) ProbeAt(kClickAt + probe.after_click);
  // At 3650 the software check is still running (it passes at 3750), so the next button must not
  // be clickable yet.
  headless::At(kClickAt + 3650, [] {
    EXPECT_FALSE(headless::Clickable(main_window::kWindow, main_window::kToolsNextButton));
  });
  headless::At(kClickAt + 4000, [] { headless::Click(main_window::kWindow, main_window::kToolsNextButton); });
  RunProgram();

  for (const Probe& probe : kPassingRun) {
    EXPECT_EQ(views_.at(kClickAt + probe.after_click)[probe.line], probe.expected)
        << "at " << probe.after_click << " ms after the click, line " << probe.line;
  }
  // Busy stays checking through the last software component and is idle by the time the software
  // line has passed.
  EXPECT_EQ(busy_.at(kClickAt + 100), kChecking);
  EXPECT_EQ(busy_.at(kClickAt + 3600), kChecking);
  EXPECT_EQ(busy_.at(kClickAt + 3750), kIdle);
  EXPECT_EQ(MainInt(main_window::kPageTab, gui::Prop::kPage), main_window::kToolsPage);
  EXPECT_EQ(MainInt(main_window::kReinstallNavButton, gui::Prop::kSelected), 0);
  EXPECT_EQ(MainInt(main_window::kToolsNavButton, gui::Prop::kSelected), 1);
  EXPECT_EQ(MainInt(main_window::kOnlineNavButton, gui::Prop::kSelected), 0);
  // The tools branch never calls the engine.
  EXPECT_TRUE(fake_engine::TheCalls().names.empty());
}

TEST_F(ToolsChecksTest, TheToolsPageSystemTilesOpenTheirWindowsModally) {
  ClickTools(kClickAt);
  // The first check has passed by 4750, so the next button click at 5000 opens the tools page.
  headless::At(5000, [] { headless::Click(main_window::kWindow, main_window::kToolsNextButton); });
  struct Tile {
    const char* button;
    const char* window;
  };
  const Tile tiles[] = {{main_window::kSystemBackupTile, system_backup_window::kWindow},
                        {main_window::kSystemRestoreTile, system_restore_window::kWindow}};
  std::vector<std::string> opened;
  std::int64_t at = 5000;
  for (const Tile& tile : tiles) {
    // at is advanced in place, so the clicks land at 5100 and 5250 and the probes at 5150 and
    // 5300.
    headless::At(at += 100, [tile] { headless::Click(main_window::kWindow, tile.button); });
    headless::At(at += 50, [tile, &opened] {
      // A loaded tile window combined with an unclickable data backup tile on the main window
      // counts as opened modally.
      if (gui::IsWindowLoaded(tile.window) &&
          !headless::Clickable(main_window::kWindow, main_window::kDataBackupTile))
        opened.push_back(tile.window);
      // Each window is unloaded after its probe so the next tile can open its own.
      gui::UnloadWindow(tile.window);
    });
  }
  RunProgram();
  EXPECT_EQ(opened,
            (std::vector<std::string>{system_backup_window::kWindow, system_restore_window::kWindow}));
  EXPECT_EQ(MainInt(main_window::kPageTab, gui::Prop::kPage), main_window::kToolsPage);
}

struct HardwareFailureCase {
  const char* name;
  void (*arrange)();
  LineView expected;
};

class ToolsHardwareFailureTest : public ToolsChecksTest,
                                 public ::testing::WithParamInterface<HardwareFailureCase> {};

TEST_P(ToolsHardwareFailureTest, LeavesTheSoftwareLinePendingAndTheBranchOpenAgain) {
  const HardwareFailureCase& failure = GetParam();
  failure.arrange();
  ClickTools(kClickAt);
  ProbeAt(kClickAt + 2000);
  // The second click comes well after the failure seen at 3000 and checks that the branch can
  // start again.
  constexpr std::int64_t kAgainAt = 4000;
  ClickTools(kAgainAt);
  ProbeAt(kAgainAt + 50);
  RunProgram();

  const std::vector<LineView>& failed = views_.at(kClickAt + 2000);
  EXPECT_EQ(failed[kHardware], failure.expected);
  EXPECT_EQ(failed[kSoftware], (LineView{"检测软件安装环境", kGrey, 0, S::kPending}));
  EXPECT_EQ(busy_.at(kClickAt + 2000), kIdle);
  // On the restart the hardware line keeps the failure caption but turns grey, with progress back
  // at 0 and status running.
  LineView greyed = failure.expected;
  greyed.color = kGrey;
  greyed.progress = 0;
  greyed.status = S::kRunning;
  EXPECT_EQ(views_.at(kAgainAt + 50)[kHardware], greyed);
  EXPECT_EQ(busy_.at(kAgainAt + 50), kChecking);
  EXPECT_EQ(MainInt(main_window::kToolsNextButton, gui::Prop::kDisabled), 1);
}

// Without administrator rights the check fails at 87, the step just before the pass. Removing D
// leaves one fixed drive, and the check fails at 50.
INSTANTIATE_TEST_SUITE_P(Failures, ToolsHardwareFailureTest,
                         ::testing::Values(HardwareFailureCase{"no administrator rights",
                                                               [] { sim::SetAdmin(false); },
                                                               {"当前用户管理权限太低，请以管理员方式运行！",
                                                                kRed, 87, S::kFailed}},
                                           HardwareFailureCase{
                                               "one fixed drive",
                                               [] { sim::RemoveDrive('D'); },
                                               {"软件不支持单分区，请将硬盘分为2个以上分区在使用。", kRed, 50,
                                                S::kFailed}}),
                         RowName());

}  // namespace
