// The reinstall branch's three checks, driven through the start button on virtual time.
#include <functional>
#include <map>
#include <vector>

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/platform/files.h"
#include "common/tests/test_rows.h"
#include "layout_names/MainWindow.h"

namespace {

using S = CheckStatus;
// Every scripted time in these tests is measured from this virtual click at 1000 ms.
constexpr std::int64_t kClickAt = 1000;
constexpr std::int64_t kGrey = kCheckGrey;
constexpr std::int64_t kRed = kCheckRed;

// Indexes into kLines and PageView::lines in the order the checks run, so the failure test can
// compare the lines before and after the failing one by index.
enum LineIndex { kHardware, kComponent, kNetwork };
const CheckLine kLines[] = {kReinstallHardwareLine, kComponentLine, kNetworkLine};

struct Probe {
  std::int64_t after_click;
  LineIndex line;
  LineView expected;
};

// What the page shows at a moment: its three lines, busy_state and the next button's state.
struct PageView {
  std::vector<LineView> lines;
  int busy = 0;
  std::int64_t next_disabled = 0;
};

// Goes through ReadLine, so a line showing no recognised status picture also fails an expectation
// there.
PageView ReadPage() {
  PageView page;
  for (const CheckLine& line : kLines) page.lines.push_back(ReadLine(line));
  page.busy = State().busy_state;
  page.next_disabled =
      gui::ReadIntProperty(main_window::kWindow, main_window::kReinstallNextButton, gui::Prop::kDisabled);
  return page;
}

class ReinstallChecksTest : public ProgramTest {
 protected:
  // Reads the page at each moment (virtual ms) into views.
  void ProbeAt(std::int64_t at_ms) {
    // at_ms is captured by value because the lambda runs later, inside RunProgram. Moments probed
    // several times, such as 100 and 1650, simply overwrite one map entry.
    headless::At(at_ms, [this, at_ms] { views_[at_ms] = ReadPage(); });
  }
  static void ClickStart(std::int64_t at_ms) {
    headless::At(at_ms, [] { headless::Click(main_window::kWindow, main_window::kStartButton); });
  }
  std::map<std::int64_t, PageView> views_;
};

// The progress values equal 100·k/n rounded down. Eight hardware steps give 12, 25, 37, …, 87.
// Twelve files give 8, 16, 25, …, 91. Six network steps give 16, 33, 50, 66, 83. Each line ends at
// 100 as the next line starts in the same moment.
const Probe kPassingRun[] = {
    {100, kHardware, {"检测基础运行环境", kGrey, 0, S::kRunning}},
    {100, kComponent, {"检测软件安装环境", kGrey, 0, S::kPending}},
    {100, kNetwork, {"检测网络联通状态", kGrey, 0, S::kPending}},
    {300, kHardware, {"正在检测内存使用情况...", kGrey, 12, S::kRunning}},
    {500, kHardware, {"正在检测主板类型..", kGrey, 25, S::kRunning}},
    {700, kHardware, {"正在检测cpu类型..", kGrey, 37, S::kRunning}},
    {900, kHardware, {"正在检测显示器分辨率..", kGrey, 50, S::kRunning}},
    {1100, kHardware, {"正在检测硬盘状态..", kGrey, 62, S::kRunning}},
    {1300, kHardware, {"正在检测驱动程序安装情况..", kGrey, 75, S::kRunning}},
    {1500, kHardware, {"正在检测网卡信息..", kGrey, 87, S::kRunning}},
    {1650, kHardware, {"硬件检测已通过.", kGrey, 100, S::kPassed}},
    {1650, kComponent, {"检测软件安装环境", kGrey, 0, S::kRunning}},
    {1650, kNetwork, {"检测网络联通状态", kGrey, 0, S::kPending}},
    // Each file: its caption first, then eight 25 ms steps to its value.
    {1710, kComponent, {"云加速组件xldl.dll", kGrey, 0, S::kRunning}},
    {1800, kComponent, {"云加速组件xldl.dll", kGrey, 8, S::kRunning}},
    {1910, kComponent, {"云加速组件atl71.dll", kGrey, 8, S::kRunning}},
    {2000, kComponent, {"云加速组件atl71.dll", kGrey, 16, S::kRunning}},
    {2200, kComponent, {"云加速组件dl_peer_id.dll", kGrey, 25, S::kRunning}},
    {2400, kComponent, {"云加速组件download_engine.dll", kGrey, 33, S::kRunning}},
    {2600, kComponent, {"云加速组件id.dat", kGrey, 41, S::kRunning}},
    {2800, kComponent, {"云加速组件MiniThunderPlatform.exe", kGrey, 50, S::kRunning}},
    {3000, kComponent, {"云加速组件minizip.dll", kGrey, 58, S::kRunning}},
    {3200, kComponent, {"云加速组件msvcp71.dll", kGrey, 66, S::kRunning}},
    {3400, kComponent, {"云加速组件msvcr71.dll", kGrey, 75, S::kRunning}},
    {3600, kComponent, {"云加速组件XLBugHandler.dll", kGrey, 83, S::kRunning}},
    {3800, kComponent, {"云加速组件XLBugReport.exe", kGrey, 91, S::kRunning}},
    {4000, kComponent, {"云加速组件zlib1.dll", kGrey, 100, S::kRunning}},
    {4150, kComponent, {"软件检测已通过.", kGrey, 100, S::kPassed}},
    {4150, kNetwork, {"检测网络联通状态", kGrey, 0, S::kRunning}},
    {4250, kNetwork, {"正在检测DNS设置..", kGrey, 16, S::kRunning}},
    {4350, kNetwork, {"正在检测WAN连接状态..", kGrey, 33, S::kRunning}},
    {4450, kNetwork, {"正在检测网关连接状态..", kGrey, 50, S::kRunning}},
    {4550, kNetwork, {"正在检测网站连接状态..", kGrey, 66, S::kRunning}},
    {4650, kNetwork, {"正在初始化云加速模块..", kGrey, 83, S::kRunning}},
    {4750, kNetwork, {"网络连接正常.", kGrey, 100, S::kPassed}},
};

TEST_F(ReinstallChecksTest, APassingRunShowsEveryStepAndEnablesTheNextButton) {
  ClickStart(kClickAt);
  for (const Probe& probe : kPassingRun) ProbeAt(kClickAt + probe.after_click);
  RunProgram();

  for (const Probe& probe : kPassingRun) {
    EXPECT_EQ(views_.at(kClickAt + probe.after_click).lines[probe.line], probe.expected)
        << "at " << probe.after_click << " ms after the click, line " << probe.line;
  }
  EXPECT_EQ(MainInt(main_window::kPageTab, gui::Prop::kPage), main_window::kReinstallCheckPage);
  // At 100 and 4650 ms the run is still kChecking with the next button disabled. Only the 4750
  // probe, when the network line passes, sees kIdle and the button enabled.
  EXPECT_EQ(views_.at(kClickAt + 100).busy, kChecking);
  EXPECT_EQ(views_.at(kClickAt + 100).next_disabled, 1);
  EXPECT_EQ(views_.at(kClickAt + 4650).busy, kChecking);
  EXPECT_EQ(views_.at(kClickAt + 4650).next_disabled, 1);
  EXPECT_EQ(views_.at(kClickAt + 4750).busy, kIdle);
  EXPECT_EQ(views_.at(kClickAt + 4750).next_disabled, 0);
  EXPECT_TRUE(headless::Clickable(main_window::kWindow, main_window::kReinstallNextButton));
  // The fake engine records exactly one call in a passing run.
  EXPECT_EQ(fake_engine::TheCalls().names, std::vector<std::string>{"XL_Init"});
  // The run leaves fixed_drives holding the simulated C: and the D: that SetUp adds.
  EXPECT_EQ(*State().fixed_drives.Read(), (std::vector<std::string>{"C:", "D:"}));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

// One way to make a line fail. arrange alters the simulated PC or schedules a change, line is
// where the sequence must stop, and expected is what that line then shows.
struct FailureCase {
  const char* name;
  std::function<void()> arrange;  // before the program starts
  LineIndex line;
  LineView expected;
};

// A failing line keeps the progress it had reached; for example, a missing id.dat, the fifth file,
// fails at 33, the value after four of twelve files.
const FailureCase kFailures[] = {
    {"one fixed drive",
     [] { sim::RemoveDrive('D'); },
     kHardware,
     {"软件不支持单分区，请将硬盘分为2个以上分区在使用。", kRed, 50, S::kFailed}},
    {"fixed C with removable D and network E",
     [] {
       // Only fixed drives count: a removable D and a remote E still leave C as the single fixed
       // drive.
       sim::AddDrive('D', platform::DriveType::kRemovable, 1000);
       sim::AddDrive('E', platform::DriveType::kRemote, 1000);
     },
     kHardware,
     {"软件不支持单分区，请将硬盘分为2个以上分区在使用。", kRed, 50, S::kFailed}},
    {"no administrator rights",
     [] { sim::SetAdmin(false); },
     kHardware,
     {"当前用户管理权限太低，请以管理员方式运行！", kRed, 87, S::kFailed}},
    {"id.dat missing",
     [] { headless::At(kClickAt - 500, [] { platform::FileDelete("C:\\8888\\download\\id.dat"); }); },
     kComponent,
     {"缺少组件id.dat,请重启软件！", kRed, 33, S::kFailed}},
    {"xldl.dll only in the download folder",
     [] {
       // The move happens at 500 ms, after the program has started and before the click. xldl.dll
       // then exists only in the download folder, and the component line fails on it at 0.
       headless::At(kClickAt - 500, [] {
         platform::FileCopy("C:\\8888\\xldl.dll", "C:\\8888\\download\\xldl.dll");
         platform::FileDelete("C:\\8888\\xldl.dll");
       });
     },
     kComponent,
     {"缺少组件xldl.dll,请重启软件！", kRed, 0, S::kFailed}},
    {"engine folder made beforehand by another user, its rules unsettable",
     [] { sim::RefuseFolderRules("C:\\8888"); },
     kComponent,
     {"缺少组件xldl.dll,请重启软件！", kRed, 0, S::kFailed}},
    {"engine folder a junction to a folder holding the engine",
     [] {
       // The engine folder becomes a junction to a folder holding a copy of xldl.dll; the line
       // still fails on xldl.dll.
       sim::PutFolder("C:\\elsewhere");
       platform::FileCopy("C:\\8888\\xldl.dll", "C:\\elsewhere\\xldl.dll");
       platform::DeleteDirectoryTree("C:\\8888");
       sim::PutJunction("C:\\8888", "C:\\elsewhere");
     },
     kComponent,
     {"缺少组件xldl.dll,请重启软件！", kRed, 0, S::kFailed}},
    {"engine initialisation failing",
     [] { fake_engine::TheCalls().result = 0; },
     kNetwork,
     {"初始化云加速组件失败！重启软件重试!", kRed, 66, S::kFailed}},
};

class ReinstallCheckFailureTest : public ReinstallChecksTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ReinstallCheckFailureTest, EndsTheSequenceOnItsLineInRed) {
  // What every line after the failing one must still show: its first grey caption with no
  // progress.
  const LineView pending[] = {{"检测基础运行环境", kGrey, 0, S::kPending},
                              {"检测软件安装环境", kGrey, 0, S::kPending},
                              {"检测网络联通状态", kGrey, 0, S::kPending}};
  const FailureCase& failure = GetParam();
  failure.arrange();
  ClickStart(kClickAt);
  RunProgram();

  PageView page = ReadPage();
  EXPECT_EQ(page.lines[failure.line], failure.expected);
  // This relies on LineIndex order: a network failure needs both earlier lines passed, and a
  // component failure needs the hardware line passed.
  for (int line = 0; line < failure.line; ++line) EXPECT_EQ(page.lines[line].status, S::kPassed);
  for (int line = failure.line + 1; line < 3; ++line) EXPECT_EQ(page.lines[line], pending[line]);
  EXPECT_EQ(page.busy, kIdle);
  // After a failure, busy_state is back to kIdle, yet the next button stays disabled.
  EXPECT_EQ(page.next_disabled, 1);
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Failures, ReinstallCheckFailureTest, ::testing::ValuesIn(kFailures), RowName());

using DrivesRow = NamedValue<void (*)()>;

class DiskStepDrivesTest : public ReinstallChecksTest, public ::testing::WithParamInterface<DrivesRow> {};

TEST_P(DiskStepDrivesTest, Pass) {
  // The row's function changes the simulated drives before the click, as FailureCase::arrange
  // does.
  GetParam().value();
  ClickStart(kClickAt);
  ProbeAt(kClickAt + 1650);
  RunProgram();
  EXPECT_EQ(views_.at(kClickAt + 1650).lines[kHardware].status, S::kPassed);
}

// A removable C with no fixed drive, and extra fixed drives E and F, both pass, unlike the single
// fixed drive of the failure rows.
INSTANTIATE_TEST_SUITE_P(Drives, DiskStepDrivesTest,
                         ::testing::Values(DrivesRow{"NoFixedDrive",
                                                     [] {
                                                       sim::RemoveDrive('D');
                                                       sim::AddDrive('C', platform::DriveType::kRemovable,
                                                                     1000);
                                                     }},
                                           DrivesRow{"ThreeFixedDrives",
                                                     [] {
                                                       sim::AddDrive('E', platform::DriveType::kFixed, 1000);
                                                       sim::AddDrive('F', platform::DriveType::kFixed, 1000);
                                                     }}),
                         RowName());

TEST_F(ReinstallChecksTest, ASecondRunGreysTheOldFailureUntilItsLineStarts) {
  // id.dat is gone for the first run, which therefore stops on the component line; it is put back
  // at 4000 ms so the second run can pass.
  headless::At(kClickAt - 500, [] { platform::FileDelete("C:\\8888\\download\\id.dat"); });
  ClickStart(kClickAt);
  headless::At(4000, [] { sim::PutFile("C:\\8888\\download\\id.dat", "[partner]"); });
  constexpr std::int64_t kAgainAt = 5000;
  // Half a second before the second start, the reinstall button is clicked so that the start
  // button can be clicked again.
  headless::At(kAgainAt - 500, [] {
    headless::Click(main_window::kWindow, main_window::kReinstallNavButton);
  });  // back to the start page
  ClickStart(kAgainAt);
  for (std::int64_t after : {50, 1650, 1710}) ProbeAt(kAgainAt + after);
  RunProgram();

  const char* failure = "缺少组件id.dat,请重启软件！";
  // 50 ms into the second run, the hardware line is running but still shows its old passed caption
  // at 0. The component line keeps the old failure text, now grey and pending.
  EXPECT_EQ(views_.at(kAgainAt + 50).lines[kHardware], (LineView{"硬件检测已通过.", kGrey, 0, S::kRunning}));
  EXPECT_EQ(views_.at(kAgainAt + 50).lines[kComponent], (LineView{failure, kGrey, 0, S::kPending}));
  // The component line starts at 1650 but keeps the failure caption until the first file's caption
  // replaces it at 1710.
  EXPECT_EQ(views_.at(kAgainAt + 1650).lines[kComponent], (LineView{failure, kGrey, 0, S::kRunning}));
  EXPECT_EQ(views_.at(kAgainAt + 1710).lines[kComponent],
            (LineView{"云加速组件xldl.dll", kGrey, 0, S::kRunning}));
  // The second run ends with the network line passed.
  EXPECT_EQ(ReadLine(kNetworkLine), (LineView{"网络连接正常.", kGrey, 100, S::kPassed}));
}

}  // namespace
