// The branch buttons and the start button: ignored while a check runs, refused while an image
// downloads; the links open the site at any time.
#include <vector>

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"
#include "layout_names/MainWindow.h"
#include "settings.h"

namespace {

// The buttons that start or switch a branch; the tests click them in this order.
const char* const kBranchButtons[] = {main_window::kStartButton, main_window::kReinstallNavButton,
                                      main_window::kToolsNavButton};

// The page the tab shows plus the selected flag of three top-bar buttons; the defaulted == lets
// EXPECT_EQ compare whole bars.
struct TopBar {
  std::int64_t page, reinstall, tools, online;
  bool operator==(const TopBar&) const = default;
};

class NavigationTest : public ProgramTest {
 protected:
  // Schedules the click at a virtual time instead of clicking now, so it lands while RunProgram's
  // message loop runs.
  static void ClickAt(std::int64_t at_ms, const char* control) {
    headless::At(at_ms, [control] { headless::Click(main_window::kWindow, control); });
  }
  static TopBar ReadTopBar() {
    return {MainInt(main_window::kPageTab, gui::Prop::kPage),
            MainInt(main_window::kReinstallNavButton, gui::Prop::kSelected),
            MainInt(main_window::kToolsNavButton, gui::Prop::kSelected),
            MainInt(main_window::kOnlineNavButton, gui::Prop::kSelected)};
  }
};

struct RunningCheckCase {
  const char* name;
  const char* branch;  // the button that starts the running check
  CheckLine end_line;  // the last line of that branch
  TopBar during;       // what the window shows while the check runs
};

class BranchClicksDuringACheckTest : public NavigationTest,
                                     public ::testing::WithParamInterface<RunningCheckCase> {};

TEST_P(BranchClicksDuringACheckTest, DoNothing) {
  const RunningCheckCase& running = GetParam();
  ClickAt(1000, running.branch);
  std::vector<TopBar> seen;
  // Clicks land at 1300, 2300 and 3300 ms, 300 ms after the branch starts and then a second apart;
  // each bar is read 10 ms after its click.
  std::int64_t at = 1300;
  for (const char* button : kBranchButtons) {
    ClickAt(at, button);
    headless::At(at + 10, [&seen] { seen.push_back(ReadTopBar()); });
    at += 1000;  // into the second check of the branch as well
  }
  RunProgram();

  // Every captured bar, and the final one, must equal the row's bar, so no click changed the page
  // or the selection.
  for (const TopBar& bar : seen) EXPECT_EQ(bar, running.during);
  EXPECT_EQ(ReadTopBar(), running.during);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The one sequence ran to its end undisturbed.
  EXPECT_EQ(ReadLine(running.end_line).status, CheckStatus::kPassed);
  EXPECT_EQ(State().busy_state, kIdle);
}

// The start button runs the reinstall checks, ending at the network line with the reinstall button
// selected. The tools button runs the tools checks, ending at the software line with the tools
// button selected.
INSTANTIATE_TEST_SUITE_P(Checks, BranchClicksDuringACheckTest,
                         ::testing::Values(RunningCheckCase{"ReinstallCheck",
                                                            main_window::kStartButton,
                                                            kNetworkLine,
                                                            {main_window::kReinstallCheckPage, 1, 0, 0}},
                                           RunningCheckCase{"ToolsCheck",
                                                            main_window::kToolsNavButton,
                                                            kSoftwareLine,
                                                            {main_window::kToolsCheckPage, 0, 1, 0}}),
                         RowName());

TEST_F(NavigationTest, ClicksOfTheBranchButtonsDuringADownloadAreRefusedWithTheMessage) {
  // busy_state is set directly at 500 ms, before any click, so no real download has to run.
  headless::At(500, [] { State().busy_state = kDownloading; });
  std::int64_t at = 1000;
  // at += 100 puts the clicks at 1100, 1200 and 1300 ms.
  for (const char* button : kBranchButtons) ClickAt(at += 100, button);
  RunProgram();

  std::vector<headless::ShownMessageBox> boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const headless::ShownMessageBox& box : boxes) {
    EXPECT_EQ(GbkToUtf8(box.text), "正在下载系统，无法操作！");
    EXPECT_EQ(GbkToUtf8(box.caption), "信息：");
    EXPECT_EQ(box.buttons, gui::kButtonsOk);
  }
  // Nothing moved: the start page is shown with the reinstall button selected, and neither
  // branch's hardware line has started.
  EXPECT_EQ(ReadTopBar(), (TopBar{main_window::kStartPage, 1, 0, 0}));
  EXPECT_EQ(ReadLine(kToolsHardwareLine).status, CheckStatus::kPending);
  EXPECT_EQ(ReadLine(kReinstallHardwareLine).status, CheckStatus::kPending);
  EXPECT_EQ(State().busy_state, kDownloading);
}

TEST_F(NavigationTest, TheReinstallButtonWhenIdleMarksTheBranchAndShowsTheStartPage) {
  ClickAt(1000, main_window::kToolsNavButton);
  // The tools check starts at 1000. At 6000 the online button is marked selected by hand, so the
  // reinstall click at 6100 must also clear it.
  headless::At(6000, [] {
    gui::WriteControlProperty(main_window::kWindow, main_window::kOnlineNavButton, gui::Prop::kSelected,
                              std::int64_t{1});
  });
  ClickAt(6100, main_window::kReinstallNavButton);
  RunProgram();
  EXPECT_EQ(ReadTopBar(), (TopBar{main_window::kStartPage, 1, 0, 0}));
}

TEST_F(NavigationTest, TheSiteControlsOpenTheSiteWhateverTheProgramDoes) {
  const char* const links[] = {main_window::kSiteNavButton, main_window::kOnlineNavButton,
                               main_window::kSiteIconButton, main_window::kShareLink,
                               main_window::kTutorialLink};
  ClickAt(1000, main_window::kStartButton);  // a check runs while the links are clicked
  std::int64_t at = 1100;
  // Links are clicked from 1150 to 1350 ms, 50 ms apart, while the reinstall check started at 1000
  // ms is running.
  for (const char* link : links) ClickAt(at += 50, link);
  RunProgram();

  // Each of the five controls opens the same site URL once, and the bar still shows the reinstall
  // check page.
  EXPECT_EQ(sim::OpenedUrls(), std::vector<std::string>(5, settings::kSiteUrl));
  EXPECT_EQ(ReadTopBar(), (TopBar{main_window::kReinstallCheckPage, 1, 0, 0}));
}

}  // namespace
