/*
 * Checks what one call to ProgramEntry leaves on a freshly reset simulated PC: the start page and
 * its navigation frame, library loading limited to the system folder, the empty image list, the
 * fixed values in the state block and the desktop shortcut. Each test starts from sim::ResetPc and
 * headless::Reset, plus one fixed drive D. Each test ends by waiting for the workers and then
 * running the exit routines. The shortcut and FreeGlobals tests also take that same end step in
 * the middle of the test.
 */
#include <gtest/gtest.h>

#include "app/program_entry.h"
#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"
#include "settings.h"

namespace {

constexpr std::int64_t kTenGib = 10 * 1048576;

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    headless::Reset();
    // D is the only drive added after the reset, and the state block test expects the data folder
    // on it as D:\dmrv.
    sim::AddDrive('D', platform::DriveType::kFixed, kTenGib);
  }
  // Workers are waited for before the exit routines run. This is the same order the shortcut and
  // FreeGlobals tests use inside a test, so no program state is carried into the next test.
  void TearDown() override {
    headless::WaitForWorkers();
    gui::RunExitRoutines();
  }

  static std::int64_t MainInt(const char* control, gui::Prop prop) {
    return gui::ReadIntProperty(main_window::kWindow, control, prop);
  }

  // The name is passed through Gbk before it is joined to the desktop path, the same form the
  // other Gbk comparisons in this file use.
  static std::string ShortcutPath() {
    return platform::GetSpecialFolder(platform::kFolderDesktop) + Gbk("澜石一键重装系统") + ".lnk";
  }
};

TEST_F(StartupTest, FreshStartShowsTheStartPageWithItsFrame) {
  EXPECT_EQ(ProgramEntry(), 0);

  EXPECT_EQ(MainInt(main_window::kPageTab, gui::Prop::kPage), main_window::kStartPage);
  EXPECT_EQ(MainInt(main_window::kReinstallNavButton, gui::Prop::kSelected), 1);
  for (const char* off :
       {main_window::kSiteNavButton, main_window::kToolsNavButton, main_window::kOnlineNavButton})
    EXPECT_EQ(MainInt(off, gui::Prop::kSelected), 0) << off;
  EXPECT_EQ(gui::ReadTextProperty(main_window::kWindow, main_window::kVersionLabel, gui::Prop::kCaption),
            Gbk("版本：2.2.1"));
  EXPECT_EQ(gui::ReadTextProperty(main_window::kWindow, "", gui::Prop::kCaption), Gbk("澜石一键重装系统"));
  EXPECT_TRUE(headless::TrayIconShown(main_window::kWindow));
  EXPECT_EQ(headless::TrayTip(main_window::kWindow), Gbk("澜石一键重装系统"));
}

// The program runs elevated from a folder others may write to: no library it loads may come
// from there, from the very start.
TEST_F(StartupTest, LibrariesComeFromTheSystemFolderOnlyOnceTheProgramStarts) {
  EXPECT_FALSE(sim::LibrariesComeFromSystemFolderOnly());
  EXPECT_EQ(ProgramEntry(), 0);
  EXPECT_TRUE(sim::LibrariesComeFromSystemFolderOnly());
}

TEST_F(StartupTest, ImageListHasFourEmptyColumns) {
  ProgramEntry();

  std::vector<headless::ColumnInfo> columns =
      headless::Columns(main_window::kWindow, main_window::kImageList);
  ASSERT_EQ(columns.size(), 4u);
  const int widths[] = {79, 450, 200, 120};
  const char* titles[] = {"列2", "列3", "列5", "列6"};
  const gui::CellKind kinds[] = {gui::CellKind::kPicture, gui::CellKind::kText, gui::CellKind::kText,
                                 gui::CellKind::kButton};
  // The kind is cast to int because ColumnInfo holds it as an int, while the expected values are
  // gui::CellKind.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(columns[i].width, widths[i]);
    EXPECT_EQ(columns[i].title, Gbk(titles[i]));
    EXPECT_EQ(columns[i].kind, static_cast<int>(kinds[i]));
  }
  EXPECT_EQ(gui::ListRowCount(main_window::kWindow, main_window::kImageList), 0);
}

TEST_F(StartupTest, StateBlockHoldsTheFixedValuesAndTheDataFolder) {
  ProgramEntry();

  const ProgramState& state = State();
  // The data folder lands on D, the one fixed drive, and the backup subfolder is created inside it
  // during startup. row_icons starts with one image of 56 by 53.
  EXPECT_EQ(state.site_url, settings::kSiteUrl);
  EXPECT_EQ(state.app_version, "2.2.1");
  EXPECT_EQ(state.product_name, Gbk("澜石一键重装系统"));
  EXPECT_EQ(state.data_dir, "D:\\dmrv");
  EXPECT_TRUE(platform::FileExists(Gbk("D:\\dmrv\\备份资料")));
  EXPECT_EQ(state.busy_state.load(), kIdle);
  EXPECT_EQ(state.current_task, 0);
  EXPECT_TRUE(state.image_keys.Read()->empty());
  EXPECT_EQ(state.row_icons->CellWidth(), 56);
  EXPECT_EQ(state.row_icons->CellHeight(), 53);
  EXPECT_EQ(state.row_icons->Count(), 1);
}

TEST_F(StartupTest, DesktopShortcutPointsAtTheProgramAndIsRewrittenAtEveryStart) {
  ProgramEntry();
  std::optional<sim::Shortcut> shortcut = sim::ShortcutAt(ShortcutPath());
  ASSERT_TRUE(shortcut.has_value());
  EXPECT_EQ(shortcut->target, platform::ProgramDirectory() + "\\" + platform::ProgramFileName());
  EXPECT_EQ(shortcut->show_command, 5);

  // Only headless::Reset is used between the two starts, not sim::ResetPc, so the simulated files
  // survive and only the deleted shortcut is missing when the second start recreates it.
  headless::WaitForWorkers();
  gui::RunExitRoutines();
  ASSERT_TRUE(platform::FileDelete(ShortcutPath()));
  ASSERT_FALSE(sim::ShortcutAt(ShortcutPath()).has_value());
  headless::Reset();
  ProgramEntry();
  EXPECT_TRUE(sim::ShortcutAt(ShortcutPath()).has_value());
}

TEST_F(StartupTest, AnAlteredShortcutPointsAtTheProgramAgainAfterTheNextStart) {
  // A plain file at the shortcut path does not read back as a shortcut, so the target checked
  // afterwards must come from the start rewriting it.
  sim::PutFile(ShortcutPath(), "not a shortcut any more");
  ASSERT_FALSE(sim::ShortcutAt(ShortcutPath()).has_value());
  ProgramEntry();
  EXPECT_EQ(sim::ShortcutAt(ShortcutPath())->target,
            platform::ProgramDirectory() + "\\" + platform::ProgramFileName());
  EXPECT_EQ(sim::ShortcutAt(ShortcutPath())->show_command, 5);
}

TEST_F(StartupTest, WithoutADesktopFolderTheShortcutGoesToTheCurrentFolder) {
  // An empty desktop path makes the program put the shortcut in its own directory instead.
  sim::SetSpecialFolder(platform::kFolderDesktop, "");
  ProgramEntry();
  EXPECT_TRUE(
      sim::ShortcutAt(platform::ProgramDirectory() + "\\" + Gbk("澜石一键重装系统") + ".lnk").has_value());
}

TEST_F(StartupTest, FreeGlobalsRunsOnceAsTheProgramEnds) {
  ProgramEntry();
  ASSERT_TRUE(GlobalsExist());
  headless::WaitForWorkers();
  // The exit routines are run twice, yet the count stays at 1, so a repeated run does not free the
  // globals a second time.
  gui::RunExitRoutines();
  gui::RunExitRoutines();
  EXPECT_FALSE(GlobalsExist());
  EXPECT_EQ(headless::ExitRoutineRuns(), 1);
}

}  // namespace
