// The tray icon and its menu, hiding to the tray, and the three ends of the program with the
// engine calls each makes.
#include "app/shutdown.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/checks/check_pages.h"
#include "app/navigation.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/deploy_sequence.h"
#include "layout_names/MainWindow.h"

namespace {

using Names = std::vector<std::string>;

// Fixture shorthands: At schedules an action at a simulated time in milliseconds, and WindowInt
// reads an integer property of the main window itself, where the empty control name selects the
// window.
class ShutdownTest : public ProgramTest {
 protected:
  static void At(std::int64_t at_ms, std::function<void()> action) { headless::At(at_ms, std::move(action)); }
  static std::int64_t WindowInt(gui::Prop prop) {
    return gui::ReadIntProperty(main_window::kWindow, "", prop);
  }
};

// One row per tray event code. The row holds the code sent after the window has been hidden, the
// visible flag and position state the window must end with, and how many popup menus must have
// been shown; name labels the row through RowName.
struct TrayCodeCase {
  const char* name;
  int code;
  std::int64_t visible, position;
  std::size_t popups;
};

class TrayCodeTest : public ShutdownTest, public ::testing::WithParamInterface<TrayCodeCase> {};

TEST_P(TrayCodeTest, AfterMinimiseHidesToTheTrayBringsTheWindowBackOrNot) {
  const TrayCodeCase& tray = GetParam();
  // Caption button 1 hides the window: the probe 100 ms later expects it invisible, with position
  // state 2 and the tray icon shown.
  At(1000, [] { headless::CaptionButton(main_window::kWindow, 1); });
  At(1100, [] {
    EXPECT_EQ(WindowInt(gui::Prop::kVisible), 0);
    EXPECT_EQ(WindowInt(gui::Prop::kPositionState), 2);
    EXPECT_TRUE(headless::TrayIconShown(main_window::kWindow));
  });
  // The lambda keeps a reference to the row that GetParam returned, and RunProgram runs it later
  // at 1200 ms.
  At(1200, [&tray] { headless::TrayEvent(main_window::kWindow, tray.code); });
  RunProgram();

  EXPECT_EQ(WindowInt(gui::Prop::kVisible), tray.visible);
  EXPECT_EQ(WindowInt(gui::Prop::kPositionState), tray.position);
  EXPECT_EQ(headless::PopupMenusShown().size(), tray.popups);
}

// Codes 1 and 2 bring the window back (visible 1, position 1) with no menu. Code 3 leaves it
// hidden and shows one popup menu. Code 4 is ignored, so the window stays hidden at position 2.
INSTANTIATE_TEST_SUITE_P(Codes, TrayCodeTest,
                         ::testing::Values(TrayCodeCase{"LeftClick", 1, 1, 1, 0},
                                           TrayCodeCase{"LeftDoubleClick", 2, 1, 1, 0},
                                           TrayCodeCase{"RightClick", 3, 0, 2, 1},
                                           TrayCodeCase{"OtherCode", 4, 0, 2, 0}),
                         RowName());

TEST_F(ShutdownTest, TheTrayMenuShowsTheWindowAndItsSiteItemDoesNothing) {
  // The answers are used in order, one per menu: the first right-click picks the site item and the
  // second picks the show item.
  headless::AnswerPopupMenus({main_window::kTraySiteItem, main_window::kTrayShowItem});
  At(1000, [] { headless::CaptionButton(main_window::kWindow, 1); });
  At(1100, [] { headless::TrayEvent(main_window::kWindow, 3); });
  // After the site item the window is still hidden, and the check at 152 shows that no URL was
  // opened.
  At(1200, [] { EXPECT_EQ(WindowInt(gui::Prop::kVisible), 0); });
  At(1300, [] { headless::TrayEvent(main_window::kWindow, 3); });
  RunProgram();

  // Both right-clicks opened the same tray menu, and only the second choice restored the window
  // without ending the program.
  EXPECT_EQ(headless::PopupMenusShown(), (Names{main_window::kTrayMenu, main_window::kTrayMenu}));
  EXPECT_TRUE(sim::OpenedUrls().empty());
  EXPECT_EQ(WindowInt(gui::Prop::kVisible), 1);
  EXPECT_EQ(WindowInt(gui::Prop::kPositionState), 1);
  EXPECT_FALSE(headless::ProgramEnded());
}

// One row per close: the busy state set before the request, the answer given to the question, the
// question text expected, and whether the program ends.
struct CloseCase {
  const char* name;
  int busy;
  int answer;
  const char* question;
  bool ends;
};

class CloseQuestionTest : public ShutdownTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestionTest, KeepsOrEndsTheProgram) {
  const CloseCase& close = GetParam();
  // The engine host process is added so the test can show that closing through the question leaves
  // it running, unlike the tray exit.
  std::uint32_t host = sim::AddProcess(kEngineHostProcess);
  headless::AnswerMessageBoxes({close.answer});
  At(500, [&close] {
    State().busy_state = close.busy;
    // Task handle 5 is the value the force-stop call is expected to receive at 193.
    State().current_task = 5;
  });
  At(1000, [] { headless::RequestClose(main_window::kWindow); });
  RunProgram();

  std::vector<headless::ShownMessageBox> boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(GbkToUtf8(boxes[0].text), close.question);
  EXPECT_EQ(GbkToUtf8(boxes[0].caption), "提示");
  EXPECT_EQ(boxes[0].buttons, gui::kButtonsOkCancel);
  EXPECT_EQ(headless::ProgramEnded(), close.ends);
  EXPECT_TRUE(sim::ProcessRunning(host));
  // On cancel nothing reaches the engine, and the window and its tray icon stay.
  if (!close.ends) {
    EXPECT_TRUE(fake_engine::TheCalls().names.empty());
    EXPECT_TRUE(headless::TrayIconShown(main_window::kWindow));
    EXPECT_TRUE(gui::IsWindowLoaded(main_window::kWindow));
    return;
  }
  EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_ForceStopTask", "XL_UnInit"}));
  // handles holds a single 5 even though the engine gets two calls.
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{5});
  EXPECT_FALSE(headless::TrayIconShown(main_window::kWindow));
  EXPECT_EQ(headless::ExitCode(), 0);
  EXPECT_EQ(headless::Now(), 2000);  // the one-second pause for the engine to wind down
}

// Idle rows ask the plain close question. Downloading rows instead warn that the download will be
// interrupted. Each kind is run with cancel and with OK.
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseQuestionTest,
    ::testing::Values(CloseCase{"IdleCancel", kIdle, gui::kAnswerCancel, "是否关闭澜石一键重装系统！", false},
                      CloseCase{"IdleOk", kIdle, gui::kAnswerOk, "是否关闭澜石一键重装系统！", true},
                      CloseCase{"DownloadingCancel", kDownloading, gui::kAnswerCancel,
                                "正在下载系统中，关闭程序将会中断下载！", false},
                      CloseCase{"DownloadingOk", kDownloading, gui::kAnswerOk,
                                "正在下载系统中，关闭程序将会中断下载！", true}),
    RowName());

TEST_F(ShutdownTest, OkToTheCloseQuestionDuringACheckEndsTheProgramThere) {
  // The start button begins the reinstall branch's check at 1000 ms, so the close request at 1500
  // arrives while that check is running.
  At(1000, [] { headless::Click(main_window::kWindow, main_window::kStartButton); });
  At(1500, [] { headless::RequestClose(main_window::kWindow); });
  RunProgram();

  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 0);
  EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_ForceStopTask", "XL_UnInit"}));
  // No task was ever set, so the force-stop receives the state block's starting task value of 0.
  EXPECT_EQ(fake_engine::TheCalls().handles, std::vector<std::int32_t>{0});
  EXPECT_EQ(ReadLine(kReinstallHardwareLine).progress, 25);  // step 2 of 8 had passed
}

// stop_result is the value the fake engine returns from the stop call. calls and handles are the
// engine calls and task handles expected for that result.
struct TrayExitCase {
  const char* name;
  std::int32_t stop_result;
  Names calls;
  std::vector<std::int32_t> handles;
};

class TrayExitTest : public ShutdownTest, public ::testing::WithParamInterface<TrayExitCase> {};

TEST_P(TrayExitTest, StopsTheTaskEndsTheEngineHostAndTheProgram) {
  const TrayExitCase& exit = GetParam();
  fake_engine::TheCalls().result = exit.stop_result;
  // An unrelated process that must still be running afterwards, which shows the exit ends only the
  // engine host.
  std::uint32_t other = sim::AddProcess("notepad.exe");
  // Windows compares executable names without regard to case.
  std::string host_name = kEngineHostProcess;
  std::transform(host_name.begin(), host_name.end(), host_name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // The host is registered under the upper-cased name, so the exit must match the name without
  // regard to case to end it with exit code 0.
  std::uint32_t host = sim::AddProcess(host_name);
  headless::AnswerPopupMenus({main_window::kTrayExitItem});
  At(500, [] {
    State().busy_state = kDownloading;
    State().current_task = 9;
  });
  // A right-click on the icon opens the tray menu, and the queued answer picks its exit item. No
  // question is asked on this path.
  At(1000, [] { headless::TrayEvent(main_window::kWindow, 3); });
  RunProgram();

  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_EQ(fake_engine::TheCalls().names, exit.calls);
  EXPECT_EQ(fake_engine::TheCalls().handles, exit.handles);
  EXPECT_FALSE(sim::ProcessRunning(host));
  EXPECT_EQ(sim::ProcessExitCode(host), 0u);
  EXPECT_TRUE(sim::ProcessRunning(other));
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 0);
  // The program ends at 1000 ms, at the moment of the choice, with none of the one-second pause
  // the close question takes.
  EXPECT_EQ(headless::Now(), 1000);
}

// If the stop call returns 7, stop is followed by uninit and handle 9 is passed once. If it
// returns 0, a force-stop follows, and 9 is passed to both the stop and the force-stop.
INSTANTIATE_TEST_SUITE_P(
    StopResults, TrayExitTest,
    ::testing::Values(TrayExitCase{"StopTaskSucceeds", 7, {"XL_StopTask", "XL_UnInit"}, {9}},
                      TrayExitCase{"StopTaskFailsSoItIsForced",
                                   0,
                                   {"XL_StopTask", "XL_ForceStopTask", "XL_UnInit"},
                                   {9, 9}}),
    RowName());

TEST_F(ShutdownTest, TheTrayExitWithoutARunningEngineHostStillEnds) {
  // No engine host process was added. The exit still ends the program, and the program's own
  // simulated process is left running.
  At(1000, [] { headless::ChooseMenuItem(main_window::kWindow, main_window::kTrayExitItem); });
  RunProgram();
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 0);
  EXPECT_TRUE(sim::ProcessRunning(sim::ProgramProcessId()));
}

// The texts of the message boxes shown so far, as UTF-8.
Names BoxTexts() {
  Names texts;
  // The texts are converted from GBK so they can be compared with the UTF-8 literals below.
  for (const headless::ShownMessageBox& box : headless::MessageBoxes()) texts.push_back(GbkToUtf8(box.text));
  return texts;
}

constexpr char kCloseQuestion[] = "是否关闭澜石一键重装系统！";
// The box expected when a restart that a deploy asked for does not come; it reports what the
// deploy left in place.
constexpr char kReinstallArmed[] = "电脑未能重新启动。重装已部署，下次重启电脑时将自动重装系统。";

// What happens, one step a second from the first second on.
enum class Step { kRefuseRestarts, kDeployRestarts, kLogOff, kLogOffRefusedElsewhere };

// steps are taken one a second, answers are queued for the message boxes in the order they appear,
// and boxes lists the texts expected in that order.
struct SessionEndCase {
  const char* name;
  std::vector<Step> steps;
  std::vector<int> answers;
  Names boxes;
  bool ends;
};

// Printing only the name keeps gtest's parameter output readable instead of dumping the struct's
// bytes.
std::ostream& operator<<(std::ostream& out, const SessionEndCase& c) {
  return out << c.name;
}

// Turns each step into a simulated event: the system refusing restarts, the program's own restart,
// an outside end of the session, or an end of the session that another program refused.
void Take(Step step) {
  switch (step) {
    case Step::kRefuseRestarts: sim::RefuseRestarts(); break;
    // The last step of every deploy.
    case Step::kDeployRestarts: RebootNow(); break;
    case Step::kLogOff: headless::EndSession(); break;
    case Step::kLogOffRefusedElsewhere: headless::EndSessionRefusedElsewhere(); break;
  }
}

class SessionEndTest : public ShutdownTest, public ::testing::WithParamInterface<SessionEndCase> {};

// The restart a deploy asked for ends the program without the close question; every other end of
// the session asks it, and a restart that does not come is told with what it leaves in place.
TEST_P(SessionEndTest, AsksOnlyWhenTheProgramDidNotAskForTheRestart) {
  const SessionEndCase& c = GetParam();
  headless::AnswerMessageBoxes(c.answers);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    // The step is copied into the lambda, so the actions do not depend on the loop variable. Step
    // i runs at 1000 times (i + 1) ms, so the first runs at 1000 and the second at 2000.
    At(1000 * static_cast<std::int64_t>(i + 1), [step = c.steps[i]] { Take(step); });
  }
  RunProgram();

  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(headless::ProgramEnded(), c.ends);
  if (c.ends) {
    EXPECT_EQ(headless::ExitCode(), 0);
    EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_ForceStopTask", "XL_UnInit"}));
    EXPECT_FALSE(headless::TrayIconShown(main_window::kWindow));
  } else {
    EXPECT_TRUE(fake_engine::TheCalls().names.empty());
    EXPECT_TRUE(gui::IsWindowLoaded(main_window::kWindow));
  }
}

// OwnRestart has no boxes and ends the program. In the two refused-restart rows, the restart at
// 1000 or 2000 ms does not happen, so the armed-reinstall box is shown and answered OK. The
// log-off after it then asks the close question, and cancel keeps the program.
INSTANTIATE_TEST_SUITE_P(
    Ends, SessionEndTest,
    ::testing::Values(
        SessionEndCase{"OwnRestart", {Step::kDeployRestarts, Step::kLogOff}, {}, {}, true},
        SessionEndCase{
            "OutsideLogOffCancelled", {Step::kLogOff}, {gui::kAnswerCancel}, {kCloseQuestion}, false},
        SessionEndCase{"OutsideLogOffAgreed", {Step::kLogOff}, {gui::kAnswerOk}, {kCloseQuestion}, true},
        SessionEndCase{"OwnRestartRefusedElsewhereThenOutsideLogOff",
                       {Step::kDeployRestarts, Step::kLogOffRefusedElsewhere, Step::kLogOff},
                       {gui::kAnswerOk, gui::kAnswerCancel},
                       {kReinstallArmed, kCloseQuestion},
                       false},
        SessionEndCase{"RestartRefusedByWindowsThenOutsideLogOff",
                       {Step::kRefuseRestarts, Step::kDeployRestarts, Step::kLogOff},
                       {gui::kAnswerOk, gui::kAnswerCancel},
                       {kReinstallArmed, kCloseQuestion},
                       false},
        SessionEndCase{"OutsideLogOffCancelledElsewhere",
                       {Step::kLogOffRefusedElsewhere},
                       {gui::kAnswerCancel},
                       {kCloseQuestion},
                       false}),
    RowName());

// input is applied at 1500 ms, half a second into the wind-down that follows OK at 1000.
struct WindDownCase {
  const char* name;
  std::function<void()> input;
};

std::ostream& operator<<(std::ostream& out, const WindDownCase& c) {
  return out << c.name;
}

class WindDownInputTest : public ShutdownTest, public ::testing::WithParamInterface<WindDownCase> {};

// From OK to the close question on, the window takes no input while the engine winds down: no
// check starts, no page or window changes, and the question is not asked again.
TEST_P(WindDownInputTest, TheWindowTakesNoInputAfterOk) {
  At(1000, [] { headless::RequestClose(main_window::kWindow); });
  At(1500, GetParam().input);
  RunProgram();

  // The question appears only once, even in the row that requests the close a second time.
  EXPECT_EQ(BoxTexts(), (Names{kCloseQuestion}));
  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(headless::ExitCode(), 0);
  // At most 2000, the end of the one-second pause. A second close request may end the program
  // sooner.
  EXPECT_LE(headless::Now(), 2000);
  EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_ForceStopTask", "XL_UnInit"}));
  // A second close request lets the window close at once.
  if (!gui::IsWindowLoaded(main_window::kWindow)) return;
  // If the window is still there, it must still show the start page, visible, so the start click,
  // the tools button and minimise all had no effect.
  EXPECT_EQ(MainInt(main_window::kPageTab, gui::Prop::kPage), main_window::kStartPage);
  EXPECT_EQ(WindowInt(gui::Prop::kVisible), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WindDownInputTest,
    ::testing::Values(
        WindDownCase{"StartButton", [] { headless::Click(main_window::kWindow, main_window::kStartButton); }},
        WindDownCase{"ToolsBranchButton",
                     [] { headless::Click(main_window::kWindow, main_window::kToolsNavButton); }},
        WindDownCase{"Minimise",
                     [] { headless::CaptionButton(main_window::kWindow, gui::kCaptionMinimise); }},
        WindDownCase{"SecondCloseRequest", [] { headless::RequestClose(main_window::kWindow); }}),
    RowName());

TEST_F(ShutdownTest, TheDownloadPollStopsBeforeTheEngineIsShutDown) {
  At(500, [] {
    State().busy_state = kDownloading;
    State().current_task = 5;
    // A 1000 ms period set at 500 makes the poll fire at 1500, giving one query. Without a stop,
    // the 1000 ms pause after the close at 1700 would let it fire again at 2500. The expected
    // calls contain only that first query before the shutdown calls.
    gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod,
                              std::int64_t{1000});
  });
  At(1700, [] { headless::RequestClose(main_window::kWindow); });
  RunProgram();

  EXPECT_TRUE(headless::ProgramEnded());
  EXPECT_EQ(fake_engine::TheCalls().names, (Names{"XL_QueryTaskInfoEx", "XL_ForceStopTask", "XL_UnInit"}));
}

struct TrayCase {
  const char* name;
  bool refused_at_start;
  // Each action is scheduled at 1000 plus 100 times its index, so the second action runs at 1100.
  std::vector<std::function<void()>> actions;  // one a tenth of a second from the first second on
  std::int64_t visible, position;
  bool icon;
};

std::ostream& operator<<(std::ostream& out, const TrayCase& c) {
  return out << c.name;
}

void Minimise() {
  headless::CaptionButton(main_window::kWindow, gui::kCaptionMinimise);
}

void TrayLeftClick() {
  headless::TrayEvent(main_window::kWindow, 1);
}

void TaskbarBack() {
  // Tray icons are accepted again before the taskbar restart, so the program can add its icon back
  // when the taskbar comes back.
  headless::RefuseTrayIcons(false);
  headless::RestartTaskbar();
}

class TrayIconTest : public ShutdownTest, public ::testing::WithParamInterface<TrayCase> {};

// The window is hidden only while an icon can bring it back; the icon comes back with the taskbar.
TEST_P(TrayIconTest, AHiddenWindowCanAlwaysBeBroughtBack) {
  const TrayCase& c = GetParam();
  // When refused_at_start is true, the program's first attempt to add its tray icon fails.
  headless::RefuseTrayIcons(c.refused_at_start);
  for (std::size_t i = 0; i < c.actions.size(); ++i)
    At(1000 + 100 * static_cast<std::int64_t>(i), c.actions[i]);
  RunProgram();

  EXPECT_EQ(WindowInt(gui::Prop::kVisible), c.visible);
  EXPECT_EQ(WindowInt(gui::Prop::kPositionState), c.position);
  EXPECT_EQ(headless::TrayIconShown(main_window::kWindow), c.icon);
}

// When no icon can be shown, minimising leaves the window visible at position 2 instead of hiding
// it. A taskbar restart with icons allowed adds the icon back, after which minimising hides the
// window and a left click restores it. If icons are refused when the taskbar restarts while
// hidden, the window is shown again, still at position 2.
INSTANTIATE_TEST_SUITE_P(
    Taskbar, TrayIconTest,
    ::testing::Values(
        TrayCase{"IconRefusedMinimiseOnly", true, {Minimise}, 1, 2, false},
        TrayCase{"TaskbarRecreatedWhileHidden", false, {Minimise, TaskbarBack, TrayLeftClick}, 1, 1, true},
        TrayCase{"ExplorerGoneWhileHidden",
                 false,
                 {Minimise, [] { headless::RefuseTrayIcons(true); }, headless::RestartTaskbar},
                 1,
                 2,
                 false},
        TrayCase{"IconRefusedAtStartThenTaskbarRecreated", true, {TaskbarBack, Minimise}, 0, 2, true},
        TrayCase{"IconRefusedThenTaskbarRecreatedBringsItBack",
                 true,
                 {TaskbarBack, Minimise, TrayLeftClick},
                 1,
                 1,
                 true}),
    RowName());

}  // namespace
