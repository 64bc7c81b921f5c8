// Deploys that must not run: unsafe input, and a deploy asked for inside a running one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"
#include "deploy/restart_countdown_window.h"
#include "deploy/system_backup_window.h"
#include "deploy/system_restore_window.h"
#include "deploy/tests/deploy_test_pc.h"
#include "layout_names/RestartCountdownWindow.h"
#include "layout_names/SystemBackupWindow.h"
#include "layout_names/SystemRestoreWindow.h"

namespace {

using KeyRow = NamedValue<std::string>;

// Each row sets selected_key before the deploy. Every row must lead to nothing written, run or
// restarted, and to one fixed message.
class RefusedImageKeyTest : public DeployTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(RefusedImageKeyTest, DeploysNothing) {
  State().selected_key = GetParam().value;
  DeployAndReboot();
  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"系统镜像名称无效，已取消本次操作。"});
}

// The rows cover empty and dot-only names, blanks, path separators, a drive-relative name, shell
// characters, environment-variable syntax, quotes, line breaks, a trailing tab and non-ASCII text
// in GBK.
INSTANTIATE_TEST_SUITE_P(Keys, RefusedImageKeyTest,
                         ::testing::Values(KeyRow{"Empty", ""}, KeyRow{"Dot", "."}, KeyRow{"TwoDots", ".."},
                                           KeyRow{"Blank", "win 7"}, KeyRow{"ParentFolder", "..\\win7"},
                                           KeyRow{"Backslash", "a\\b"}, KeyRow{"Slash", "a/b"},
                                           KeyRow{"DriveRelative", "C:win7"}, KeyRow{"Ampersand", "a&b"},
                                           KeyRow{"Pipe", "a|b"}, KeyRow{"GreaterThan", "a>b"},
                                           KeyRow{"LessThan", "a<b"}, KeyRow{"Caret", "a^b"},
                                           KeyRow{"EnvironmentVariable", "%TEMP%"}, KeyRow{"Quotes", "\"x\""},
                                           KeyRow{"LineBreak", "a\r\nb"}, KeyRow{"TrailingTab", "win7\t"},
                                           KeyRow{"Chinese", Gbk("系统")}),
                         RowName());

class AcceptedImageKeyTest : public DeployTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(AcceptedImageKeyTest, IsDeployed) {
  const std::string& key = GetParam().value;
  State().selected_key = key;
  DeployAndReboot();
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\" + key + ".gho:1,dst=1:1 -fx -sure -rb");
  EXPECT_EQ(sim::RestartRequests(), 1);
  // MessageBoxes is read directly, so not even an empty-text box may appear.
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, AcceptedImageKeyTest,
                         ::testing::Values(KeyRow{"Plain", "win7"},
                                           KeyRow{"CaseDashesAndDots", "Win_10-x64.v2"},
                                           KeyRow{"ThreeDots", "..."}, KeyRow{"TwoDotsInside", "a..b"},
                                           KeyRow{"OneLetter", "W"}),
                         RowName());

using PathRow = NamedValue<const char*>;

class CommandChainingRestorePathTest : public DeployTest, public ::testing::WithParamInterface<PathRow> {};

// A restore path with &, |, <, >, ^, CR or LF is refused as a whole, before anything is written.
TEST_P(CommandChainingRestorePathTest, DeploysNothing) {
  DeploySystemRestore(GetParam().value);
  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(MessageBoxTexts(),
            std::vector<std::string>{"镜像路径中含有不允许的字符（& | < > ^ 或换行），已取消本次操作。"});
}

INSTANTIATE_TEST_SUITE_P(Paths, CommandChainingRestorePathTest,
                         ::testing::Values(PathRow{"Ampersand", "D:\\a&b.gho"},
                                           PathRow{"Pipe", "D:\\a|b.gho"}, PathRow{"LessThan", "D:\\a<b.gho"},
                                           PathRow{"GreaterThan", "D:\\a>b.gho"},
                                           PathRow{"Caret", "D:\\a^b.gho"},
                                           PathRow{"LineBreakAndACommand", "D:\\a.gho\r\nformat c:"},
                                           PathRow{"LineFeed", "D:\\a.gho\nx"},
                                           PathRow{"TrailingCarriageReturn", "D:\\a.gho\r"}),
                         RowName());

class DeployRefusalTest : public DeployTest {};

// Other characters are the user's own choice.
TEST_F(DeployRefusalTest, RestorePathMayHoldOtherCharacters) {
  // Parentheses, # and an underscore are accepted. In the written line the D: prefix is gone and
  // the rest of the path follows src=1:2 unchanged.
  sim::PutFile("D:\\my_images\\(old)8888#1.gho", "image");
  DeploySystemRestore("D:\\my_images\\(old)8888#1.gho");
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\my_images\\(old)8888#1.gho:1,dst=1:1 -fx -sure -rb");
}

using EventRow = NamedValue<void (*)()>;

// Each row is an event that would start a deploy of its own.
class DeployInsideARunningOneTest : public DeployTest, public ::testing::WithParamInterface<EventRow> {};

TEST_P(DeployInsideARunningOneTest, DoesNotStart) {
  // All three windows are loaded modeless, so every row's control exists. The restore path names
  // other.gho, so a restore that slipped through would show in ghostwj.bat.
  for (const char* window :
       {restart_countdown_window::kWindow, system_backup_window::kWindow, system_restore_window::kWindow}) {
    gui::LoadWindow(window, gui::kModeless);
  }
  gui::WriteControlProperty(system_restore_window::kWindow, system_restore_window::kPathEdit,
                            gui::Prop::kCaption, std::string("D:\\dmrv\\other.gho"));
  // Due now: dispatched by the deploy's first ProcessPendingEvents.
  int dispatched = 0;
  // Scheduled for the current headless time, so it is dispatched once while the deploy runs.
  headless::At(headless::Now(), [&] {
    ++dispatched;
    GetParam().value();
  });
  DeployAndReboot();
  EXPECT_EQ(dispatched, 1);
  // Only the first deploy's work is seen: six runs, one restart and the win7 line.
  EXPECT_EQ(sim::ProgramRuns().size(), 6u);
  EXPECT_EQ(sim::RestartRequests(), 1);
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb");
}

// The four starting points: the countdown's install-now button, a countdown tick at zero, the
// backup confirm button and the restore button.
INSTANTIATE_TEST_SUITE_P(Events, DeployInsideARunningOneTest,
                         ::testing::Values(EventRow{"CountdownConfirmed",
                                                    [] {
                                                      headless::Click(
                                                          restart_countdown_window::kWindow,
                                                          restart_countdown_window::kInstallNowButton);
                                                    }},
                                           EventRow{"CountdownAtZero",
                                                    [] {
                                                      // The counter is set to zero before the tick so that
                                                      // the handler finds the countdown at zero.
                                                      State().restart_countdown = 0;
                                                      OnCountdownTick();
                                                    }},
                                           EventRow{"BackupConfirmed",
                                                    [] {
                                                      headless::Click(system_backup_window::kWindow,
                                                                      system_backup_window::kConfirmButton);
                                                    }},
                                           EventRow{"RestoreConfirmed",
                                                    [] {
                                                      headless::Click(system_restore_window::kWindow,
                                                                      system_restore_window::kRestoreButton);
                                                    }}),
                         RowName());

// The refusal lasts only while a deploy runs. A second deploy afterwards gets its own six runs and
// restart, for 12 runs and 2 restarts in all.
TEST_F(DeployRefusalTest, AnotherDeployRunsOnceTheFirstHasEnded) {
  DeployAndReboot();
  DeploySystemBackup();
  EXPECT_EQ(sim::ProgramRuns().size(), 12u);
  EXPECT_EQ(sim::RestartRequests(), 2);
}

}  // namespace
