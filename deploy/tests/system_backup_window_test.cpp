/*
 * Tests the system backup window. Opened from the tools page, it is modal. Its target label names
 * drive C, the system partition as disk:partition, and the backup path in the data folder.
 * Confirming deploys the backup and requests a restart while the window stays open. The label is
 * built when the window opens, but the disk numbers are looked up again on each confirm.
 */
#include "deploy/system_backup_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/drives.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/tests/deploy_test_pc.h"
#include "layout_names/MainWindow.h"
#include "layout_names/SystemBackupWindow.h"

namespace {

std::string Text(const char* control) {
  return GbkToUtf8(gui::ReadTextProperty(system_backup_window::kWindow, control, gui::Prop::kCaption));
}

class SystemBackupWindowTest : public DeployTest {};

TEST_F(SystemBackupWindowTest, TheToolsTileOpensItModally) {
  gui::LoadWindow(main_window::kWindow, gui::kModeless);
  ShowPage(main_window::kToolsPage);
  bool open_inside = false;
  // The callback runs inside the modal load started by the tile click: it checks the texts and
  // clicks Cancel. The tile click then returns at 100 ms, once the window has closed.
  headless::At(100, [&] {
    open_inside = gui::IsWindowLoaded(system_backup_window::kWindow);
    EXPECT_EQ(Text(""), "系统备份");
    EXPECT_EQ(Text(system_backup_window::kHintLabel), "【确定】 重启自动备份       【取消】 撤销本次操作");
    EXPECT_EQ(Text(system_backup_window::kConfirmButton), "确定");
    EXPECT_EQ(Text(system_backup_window::kCancelButton), "取消");
    headless::Click(system_backup_window::kWindow, system_backup_window::kCancelButton);
  });
  headless::Click(main_window::kWindow, main_window::kSystemBackupTile);
  EXPECT_TRUE(open_inside);
  EXPECT_EQ(headless::Now(), 100);
  EXPECT_FALSE(gui::IsWindowLoaded(system_backup_window::kWindow));
  EXPECT_TRUE(NothingDeployed());
}

struct LabelCase {
  const char* name;
  std::function<void()> arrange;
  const char* expected;
};

// With Windows on E:, partition 3 of disk index 1, the label shows 2:3, while its drive letter
// stays C and the path follows the data folder to F:. A system volume that cannot be queried shows
// -1:-1.
const LabelCase kLabels[] = {
    {"Windows on the first partition", [] {}, "即将把C盘（1:1）系统备份到D:\\dmrv\\8888.gho"},
    {"Windows on E:",
     [] {
       sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20, "NTFS", 1, 3);
       sim::SetSpecialFolder(9, "E:\\Windows\\");
       State().data_dir = "F:\\dmrv";
     },
     "即将把C盘（2:3）系统备份到F:\\dmrv\\8888.gho"},
    {"system volume not queryable", [] { sim::SetVolumeUnqueryable('C', true); },
     "即将把C盘（-1:-1）系统备份到D:\\dmrv\\8888.gho"},
};

class SystemBackupLabelTest : public DeployTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(SystemBackupLabelTest, NamesDriveCAndTheSystemPartition) {
  GetParam().arrange();
  gui::LoadWindow(system_backup_window::kWindow, gui::kModeless);
  EXPECT_EQ(Text(system_backup_window::kTargetLabel), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Systems, SystemBackupLabelTest, ::testing::ValuesIn(kLabels), RowName());

TEST_F(SystemBackupWindowTest, ConfirmDeploysTheBackupAndTheWindowStays) {
  gui::LoadWindow(system_backup_window::kWindow, gui::kModeless);
  headless::Click(system_backup_window::kWindow, system_backup_window::kConfirmButton);
  EXPECT_TRUE(gui::IsWindowLoaded(system_backup_window::kWindow));
  EXPECT_EQ(FileOnPc("C:\\ghostwj.bat"),
            "ghost.exe -nousb -clone,mode=pdump,src=1:1,dst=1:2\\dmrv\\8888.gho -sure -fro -rb -z");
  EXPECT_EQ(sim::RestartRequests(), 1);
  // A second confirm on the same window deploys again, which gives two restart requests.
  headless::Click(system_backup_window::kWindow, system_backup_window::kConfirmButton);
  EXPECT_EQ(sim::RestartRequests(), 2);
}

TEST_F(SystemBackupWindowTest, LabelIsComputedAtOpeningAndTheNumbersAgainAtConfirm) {
  gui::LoadWindow(system_backup_window::kWindow, gui::kModeless);
  // D: becomes unqueryable after the label was built, so the label keeps the old numbers. The
  // confirm looks D: up again and refuses.
  sim::SetVolumeUnqueryable('D', true);
  headless::Click(system_backup_window::kWindow, system_backup_window::kConfirmButton);
  EXPECT_EQ(Text(system_backup_window::kTargetLabel), "即将把C盘（1:1）系统备份到D:\\dmrv\\8888.gho");
  EXPECT_TRUE(NothingDeployed());
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"无法识别D盘所在的磁盘和分区，已取消本次操作。"});
}

}  // namespace
