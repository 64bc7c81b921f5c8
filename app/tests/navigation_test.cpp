// The branch buttons and the start button: ignored while a check runs, refused while an image
// downloads; the links open the site at any time.
#include <vector>

#include "app/checks/check_pages.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"
#include "settings.h"

namespace {

const char* const kBranchButtons[] = {"图片按钮EX1", "图片按钮EX3", "图片按钮EX4"};

struct TopBar {
  std::int64_t page, reinstall, tools, online;
  bool operator==(const TopBar&) const = default;
};

class NavigationTest : public ProgramTest {
 protected:
  static void ClickAt(std::int64_t at_ms, const char* control) {
    headless::At(at_ms, [control] { headless::Click(kMainWindow, control); });
  }
  static TopBar ReadTopBar() {
    return {MainInt("选择夹EX1", Prop::kPage), MainInt("图片按钮EX3", Prop::kSelected),
            MainInt("图片按钮EX4", Prop::kSelected), MainInt("图片按钮EX5", Prop::kSelected)};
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
  std::int64_t at = 1300;
  for (const char* button : kBranchButtons) {
    ClickAt(at, button);
    headless::At(at + 10, [&seen] { seen.push_back(ReadTopBar()); });
    at += 1000;  // into the second check of the branch as well
  }
  RunProgram();

  for (const TopBar& bar : seen) EXPECT_EQ(bar, running.during);
  EXPECT_EQ(ReadTopBar(), running.during);
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The one sequence ran to its end undisturbed.
  EXPECT_EQ(ReadLine(running.end_line).status, CheckStatus::kPassed);
  EXPECT_EQ(State().busy_state, kIdle);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, BranchClicksDuringACheckTest,
    ::testing::Values(RunningCheckCase{"ReinstallCheck", "图片按钮EX1", kNetworkLine, {2, 1, 0, 0}},
                      RunningCheckCase{"ToolsCheck", "图片按钮EX4", kSoftwareLine, {6, 0, 1, 0}}),
    RowName());

TEST_F(NavigationTest, ClicksOfTheBranchButtonsDuringADownloadAreRefusedWithTheMessage) {
  headless::At(500, [] { State().busy_state = kDownloading; });
  std::int64_t at = 1000;
  for (const char* button : kBranchButtons) ClickAt(at += 100, button);
  RunProgram();

  std::vector<headless::ShownMessageBox> boxes = headless::MessageBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  for (const headless::ShownMessageBox& box : boxes) {
    EXPECT_EQ(GbkToUtf8(box.text), "正在下载系统，无法操作！");
    EXPECT_EQ(GbkToUtf8(box.caption), "信息：");
    EXPECT_EQ(box.buttons, kButtonsOk);
  }
  EXPECT_EQ(ReadTopBar(), (TopBar{1, 1, 0, 0}));
  EXPECT_EQ(ReadLine(kToolsHardwareLine).status, CheckStatus::kPending);
  EXPECT_EQ(ReadLine(kReinstallHardwareLine).status, CheckStatus::kPending);
  EXPECT_EQ(State().busy_state, kDownloading);
}

TEST_F(NavigationTest, TheReinstallButtonWhenIdleMarksTheBranchAndShowsTheStartPage) {
  ClickAt(1000, "图片按钮EX4");
  headless::At(6000,
               [] { WriteControlProperty(kMainWindow, "图片按钮EX5", Prop::kSelected, std::int64_t{1}); });
  ClickAt(6100, "图片按钮EX3");
  RunProgram();
  EXPECT_EQ(ReadTopBar(), (TopBar{1, 1, 0, 0}));
}

TEST_F(NavigationTest, TheSiteControlsOpenTheSiteWhateverTheProgramDoes) {
  const char* const links[] = {"图片按钮EX2", "图片按钮EX5", "图片按钮EX13", "标签EX37", "标签EX38"};
  ClickAt(1000, "图片按钮EX1");  // a check runs while the links are clicked
  std::int64_t at = 1100;
  for (const char* link : links) ClickAt(at += 50, link);
  RunProgram();

  EXPECT_EQ(sim::OpenedUrls(), std::vector<std::string>(5, settings::kSiteUrl));
  EXPECT_EQ(ReadTopBar(), (TopBar{2, 1, 0, 0}));
}

}  // namespace
