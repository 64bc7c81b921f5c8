/*
 * Tests the backup and restore windows over the headless run time on the PC that UserDataTest
 * prepares. The checks cover the windows' layout texts and unticked boxes, a restore started from
 * the main window's tile that runs on a real worker thread, start clicks that do nothing while a
 * run is marked as going on, and closing before and during a run. The parameterized suites share
 * one test body across both windows. Virtual time set with headless::At drives the clicks and
 * close requests that must happen inside a window or in the middle of a run.
 */
#include "userdata/data_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/main_window_pages.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "layout_names/DataBackupWindow.h"
#include "layout_names/DataRestoreWindow.h"
#include "layout_names/MainWindow.h"
#include "userdata/tests/userdata_test_pc.h"
#include "userdata/user_data_workers.h"

namespace {

class DataWindowsTest : public UserDataTest {};

// One row per window: captions pairs each control name with the UTF-8 caption it must show, where
// the empty control name reads the window's own property, as in the width and height checks below;
// boxes lists the tick boxes that must start unticked.
struct WindowTexts {
  const char* name;
  const char* window;
  std::vector<std::pair<const char*, const char*>> captions;
  std::vector<const char*> boxes;
};

namespace backup = data_backup_window;
namespace restore = data_restore_window;

// The two windows share the headline and tagline; the other captions differ only in the verb, and
// the percent label starts at 0%.
const WindowTexts kWindowTexts[] = {
    {"BackupWindow",
     backup::kWindow,
     {{"", "备份资料"},
      {backup::kHeadlineLabel, "*智能备份，一键备份QQ聊天记录、收藏夹等"},
      {backup::kTaglineLabel, "*超好体验、超高享受！"},
      {backup::kDocumentsBox, "备份 我的文档"},
      {backup::kFavoritesBox, "备份 我的收藏夹"},
      {backup::kDesktopBox, "备份 桌面文件"},
      {backup::kPercentLabel, "0%"},
      {backup::kStatusLabel, "准备备份"},
      {backup::kStartButton, "开始备份"}},
     {backup::kDocumentsBox, backup::kFavoritesBox, backup::kDesktopBox}},
    {"RestoreWindow",
     restore::kWindow,
     {{"", "恢复资料"},
      {restore::kHeadlineLabel, "*智能备份，一键备份QQ聊天记录、收藏夹等"},
      {restore::kTaglineLabel, "*超好体验、超高享受！"},
      {restore::kDocumentsBox, "恢复 我的文档"},
      {restore::kFavoritesBox, "恢复 我的收藏夹"},
      {restore::kDesktopBox, "恢复 桌面文件"},
      {restore::kPercentLabel, "0%"},
      {restore::kStatusLabel, "准备恢复"},
      {restore::kStartButton, "开始恢复"}},
     {restore::kDocumentsBox, restore::kFavoritesBox, restore::kDesktopBox}},
};

class DataWindowLayoutTest : public DataWindowsTest, public ::testing::WithParamInterface<WindowTexts> {};

TEST_P(DataWindowLayoutTest, ShowsItsTextsAndUntickedBoxes) {
  const WindowTexts& texts = GetParam();
  gui::LoadWindow(texts.window, gui::kModeless);
  for (const auto& [control, caption] : texts.captions) {
    EXPECT_EQ(Caption(texts.window, control), caption) << control;
  }
  for (const char* box : texts.boxes) EXPECT_EQ(IntOf(texts.window, box, gui::Prop::kChecked), 0);
  // Both windows have the same 335 by 340 size.
  EXPECT_EQ(IntOf(texts.window, "", gui::Prop::kWidth), 335);
  EXPECT_EQ(IntOf(texts.window, "", gui::Prop::kHeight), 340);
}

INSTANTIATE_TEST_SUITE_P(Windows, DataWindowLayoutTest, ::testing::ValuesIn(kWindowTexts), RowName());

// The restore reads from the backup tree (TreeFolder) and writes into the user folder, so the file
// is placed in the tree and is looked for in the user folder afterwards.
TEST_F(DataWindowsTest, TheRestoreTileRunsARestoreThroughTheRealThreadAndTheWindowCloses) {
  Put(TreeFolder(1) + "doc.txt", "saved");
  gui::LoadWindow(main_window::kWindow, gui::kModeless);
  ShowPage(main_window::kToolsPage);
  // The tile click only returns once the window has closed, so the clicks inside the window are
  // scheduled beforehand, at virtual time 10. Ticking only the documents box restores category 1
  // alone.
  headless::At(10, [] {
    headless::Click(data_restore_window::kWindow, data_restore_window::kDocumentsBox);
    headless::Click(data_restore_window::kWindow, data_restore_window::kStartButton);
    // The handler disabled the start control before its thread ran.
    EXPECT_FALSE(headless::Clickable(data_restore_window::kWindow, data_restore_window::kStartButton));
  });
  headless::Click(main_window::kWindow, main_window::kDataRestoreTile);  // returns when the window has closed
  // Waits for the worker thread to finish before the time, file and message box checks are made.
  headless::WaitForWorkers();
  // The clicks at 10, then the one file's 50 ms pause on the worker.
  EXPECT_EQ(headless::Now(), 60);

  EXPECT_FALSE(gui::IsWindowLoaded(data_restore_window::kWindow));
  EXPECT_EQ(Get(UserFolder(1) + "doc.txt"), "saved");
  // Exactly one message box, the restore-complete text, with no other box before or after it.
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"恢复备份完成"});
  // One file gives one 50 ms pause.
  EXPECT_EQ(headless::WorkerPauses(), std::vector<std::int64_t>{50});
  EXPECT_FALSE(DataRestoreCopy().running());

  // Reopened, the window shows its layout again.
  gui::LoadWindow(data_restore_window::kWindow, gui::kModeless);
  EXPECT_EQ(Caption(data_restore_window::kWindow, data_restore_window::kStatusLabel), "准备恢复");
  EXPECT_EQ(Caption(data_restore_window::kWindow, data_restore_window::kPercentLabel), "0%");
  EXPECT_EQ(IntOf(data_restore_window::kWindow, data_restore_window::kDocumentsBox, gui::Prop::kChecked), 0);
}

// instance returns the window's shared copy state, and start is the click handler under test,
// which the test calls directly rather than through a click.
struct StartCase {
  const char* name;
  const CopyInstance& (*instance)();
  void (*start)();
};

class StartClickDuringARunTest : public DataWindowsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartClickDuringARunTest, StartsNoSecondWorker) {
  Put(UserFolder(1) + "doc.txt");
  const CopyInstance& instance = GetParam().instance();
  gui::LoadWindow(instance.window, gui::kModeless);
  // With a file present and its box ticked, only the running flag stands in the way of a copy.
  Tick(instance, 1);
  // The flag is set by hand, so no worker is actually running when the handler is called.
  instance.running().store(true);  // a run of this window is going on
  GetParam().start();
  headless::WaitForWorkers();
  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The handler leaves the start control enabled when it refuses to start a run.
  EXPECT_EQ(IntOf(instance.window, instance.start, gui::Prop::kDisabled), 0);
  // Clears the flag so the shared instance is not left marked as running.
  instance.running().store(false);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, StartClickDuringARunTest,
    ::testing::Values(StartCase{"BackupWindow", DataBackupCopy, OnDataBackupStartClicked},
                      StartCase{"RestoreWindow", DataRestoreCopy, OnDataRestoreStartClicked}),
    RowName());

using DataWindow = NamedValue<const char*>;

class CloseBeforeAnyRunTest : public DataWindowsTest, public ::testing::WithParamInterface<DataWindow> {};

// With no run started, the close goes through at once and shows no message box.
TEST_P(CloseBeforeAnyRunTest, JustCloses) {
  gui::LoadWindow(GetParam().value, false);
  headless::RequestClose(GetParam().value);
  EXPECT_FALSE(gui::IsWindowLoaded(GetParam().value));
  EXPECT_TRUE(headless::MessageBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, CloseBeforeAnyRunTest,
                         ::testing::Values(DataWindow{"BackupWindow", data_backup_window::kWindow},
                                           DataWindow{"RestoreWindow", data_restore_window::kWindow}),
                         RowName());

TEST_F(DataWindowsTest, AWindowCannotBeClosedWhileItsRunCopies) {
  const CopyInstance& instance = DataBackupCopy();
  // Four files, each followed by a 50 ms pause, keep the run going well past virtual time 75.
  for (int i = 1; i <= 4; ++i) Put(UserFolder(1) + "doc" + std::to_string(i) + ".txt", "whole file");
  gui::LoadWindow(data_backup_window::kWindow, gui::kModeless);
  Tick(instance, 1);
  bool open_after_close_request = false;
  // By 75 the run is in the pause after its second file, so the close request comes mid-run and
  // the window must still be loaded right after it.
  headless::At(75, [&] {
    headless::RequestClose(data_backup_window::kWindow);
    open_after_close_request = gui::IsWindowLoaded(data_backup_window::kWindow);
  });

  // Runs the backup on this thread, so the scheduled close request fires during one of its pauses.
  RunWorkerOnWindowThread(instance, BackupUserData);

  EXPECT_TRUE(open_after_close_request);
  // Each file is copied whole even though a close was requested during the run.
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(Get(TreeFolder(1) + "doc" + std::to_string(i) + ".txt"), "whole file");
  // The refused close says why; the run then ends as usual.
  EXPECT_EQ(MessageBoxTexts(),
            (std::vector<std::string>{"正在备份资料，请等待备份完成后再关闭。", "资料备份完成"}));
  // Once the run has ended, the window is gone, just as after the restore started from the tile.
  EXPECT_FALSE(gui::IsWindowLoaded(data_backup_window::kWindow));
}

}  // namespace
