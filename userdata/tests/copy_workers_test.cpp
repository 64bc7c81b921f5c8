// The three copy workers over real files of the simulated PC, each run on the window thread so
// that its pauses take virtual time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "layout_names/DataBackupWindow.h"
#include "layout_names/DataRestoreWindow.h"
#include "layout_names/MainWindow.h"
#include "userdata/copy_in_hand.h"
#include "userdata/tests/userdata_test_pc.h"
#include "userdata/user_data_workers.h"

namespace {

// One of the three workers under test: how to reach its CopyInstance, its entry point, category
// 1's status prefix, and which way it copies.
struct WorkerKind {
  const char* name;
  const CopyInstance& (*instance)();
  void (*worker)();
  const char* caption;  // category 1's caption
  bool restore;
};

// Two backups and one restore; the two backups share category 1's caption.
const WorkerKind kWorkers[] = {
    {"pre-install page", PreinstallPageCopy, RunPreinstallBackup, "当前我的文档备份", false},
    {"backup window", DataBackupCopy, BackupUserData, "当前我的文档备份", false},
    {"restore window", DataRestoreCopy, RestoreUserData, "当前我的文档恢复", true},
};

class CopyWorkersTest : public UserDataTest {
 protected:
  // Modeless, so the test keeps control while the window stays loaded.
  static void Open(const CopyInstance& instance) { gui::LoadWindow(instance.window, gui::kModeless); }
  // A restore copies from the tree into the user folders and a backup goes the other way; Target
  // mirrors Source.
  static std::string Source(const WorkerKind& kind, int category) {
    return kind.restore ? TreeFolder(category) : UserFolder(category);
  }
  static std::string Target(const WorkerKind& kind, int category) {
    return kind.restore ? UserFolder(category) : TreeFolder(category);
  }
};

// Pads to three digits: 7 gives "007", 42 gives "042", and 100 stays "100".
std::string Number(int i) {
  return (i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
}

using FileCount = NamedValue<int>;

// One file, a few files, and enough files for rounded percentages to show.
const FileCount kFileCounts[] = {{"1 file", 1}, {"3 files", 3}, {"100 files", 100}};

using WorkerFilesCase = RowPair<WorkerKind, FileCount>;

class WorkerFilesTest : public CopyWorkersTest, public ::testing::WithParamInterface<WorkerFilesCase> {};

TEST_P(WorkerFilesTest, ShowsEveryFileBeforeCopyingIt) {
  const WorkerKind& kind = *GetParam().first;
  const int n = GetParam().second->value;
  const CopyInstance& instance = kind.instance();
  // Every file goes into category 1's source folder, the only category ticked.
  for (int i = 1; i <= n; ++i) Put(Source(kind, 1) + "f" + Number(i) + ".txt", "file " + std::to_string(i));
  Open(instance);
  Tick(instance, 1);

  // One display entry is seen for each file, before that file is copied.
  const std::vector<Displays> seen = RunWorkerOnWindowThread(instance, kind.worker);

  ASSERT_EQ(seen.size(), static_cast<std::size_t>(n));
  // Each file costs 50 units of virtual time, so n files end at 50·n.
  EXPECT_EQ(headless::Now(), 50 * n);
  const std::string caption = kind.caption;
  EXPECT_EQ(seen.back(), (Displays{caption + std::to_string(n) + "/" + std::to_string(n), 100, "100.00%"}));
  if (n == 3) {
    // The bar drops the fraction while the text rounds to two places: 2/3 shows a bar of 66 and
    // "66.67%".
    EXPECT_EQ(seen[0], (Displays{caption + "1/3", 33, "33.33%"}));
    EXPECT_EQ(seen[1], (Displays{caption + "2/3", 66, "66.67%"}));
  }
  if (n == 100) {
    // Index 28 is the 29th file; its bar is expected to be one below its percent text.
    EXPECT_EQ(seen[28], (Displays{caption + "29/100", 28, "29.00%"}));
  }
  for (int i = 1; i <= n; ++i) {
    EXPECT_EQ(Get(Target(kind, 1) + "f" + Number(i) + ".txt"), "file " + std::to_string(i));
  }
}

INSTANTIATE_TEST_SUITE_P(WorkersAndFiles, WorkerFilesTest,
                         ::testing::ValuesIn(EveryPair(kWorkers, kFileCounts)), RowName());

class WorkerWithNoFileTest : public CopyWorkersTest, public ::testing::WithParamInterface<WorkerKind> {};

TEST_P(WorkerWithNoFileTest, GoesStraightToItsEnd) {
  const WorkerKind& kind = GetParam();
  const CopyInstance& instance = kind.instance();
  Open(instance);
  // All three categories are ticked, yet no source holds a file.
  for (int category = 1; category <= 3; ++category) Tick(instance, category);
  if (kind.instance == PreinstallPageCopy) {
    // Shown before the page, so the end's switch to page 4 is seen.
    ShowPage(main_window::kPreinstallBackupPage);
  }

  RunWorkerOnWindowThread(instance, kind.worker);

  // With no file there is no pause and no write, so virtual time stays at 0.
  EXPECT_EQ(headless::Now(), 0);
  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_FALSE(instance.running());
  // The page ends by moving to the image list, enabling its start button, going idle and
  // activating the image list, without a message. The two windows instead say they are done and
  // close.
  if (kind.instance == PreinstallPageCopy) {
    EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
              main_window::kImageListPage);
    EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPreinstallStartButton, gui::Prop::kDisabled), 0);
    EXPECT_EQ(State().busy_state.load(), kIdle);
    ASSERT_EQ(headless::Activations().size(), 1u);
    EXPECT_EQ(headless::Activations()[0].control, main_window::kImageList);
    EXPECT_TRUE(headless::MessageBoxes().empty());
  } else {
    EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{kind.restore ? "恢复备份完成" : "资料备份完成"});
    EXPECT_EQ(headless::MessageBoxes()[0].caption, Gbk("信息："));
    EXPECT_FALSE(gui::IsWindowLoaded(instance.window));
  }
}

INSTANTIATE_TEST_SUITE_P(Workers, WorkerWithNoFileTest, ::testing::ValuesIn(kWorkers), RowName());

TEST_F(CopyWorkersTest, BackupMirrorsNestedFoldersOverwritesAndSkipsUntickedCategories) {
  const CopyInstance& instance = DataBackupCopy();
  Put(UserFolder(1) + "top.txt", "top");
  Put(UserFolder(1) + "A\\B\\C\\deep.txt", "deep");
  Put(UserFolder(1) + "报告\\年度.doc", "gbk");
  Put(UserFolder(2) + "site.url", "fav");
  Put(UserFolder(3) + "d1.lnk", "d1");
  Put(UserFolder(3) + "d2.lnk", "d2");
  // The tree already holds an older top.txt and a kept.txt that has no source; the backup
  // overwrites the first and leaves the second alone.
  Put(TreeFolder(1) + "top.txt", "old");
  Put(TreeFolder(1) + "kept.txt", "kept");
  Open(instance);
  Tick(instance, 1);
  // Categories 1 and 3 are ticked and 2 is not, so site.url must not reach the tree.
  Tick(instance, 3);

  const std::vector<Displays> seen = RunWorkerOnWindowThread(instance, BackupUserData);

  EXPECT_EQ(Get(TreeFolder(1) + "top.txt"), "top");
  EXPECT_EQ(Get(TreeFolder(1) + "A\\B\\C\\deep.txt"), "deep");
  EXPECT_EQ(Get(TreeFolder(1) + "报告\\年度.doc"), "gbk");
  EXPECT_EQ(Get(TreeFolder(1) + "kept.txt"), "kept");
  EXPECT_EQ(Get(TreeFolder(2) + "site.url"), "<missing>");
  EXPECT_EQ(Get(TreeFolder(3) + "d2.lnk"), "d2");
  // Each category counts only its own files.
  ASSERT_EQ(seen.size(), 5u);
  // Category 1 has three files (top, deep, 年度), so seen[0..2] count from 1/3 to 3/3, and seen[3]
  // starts category 3 at 1/2.
  EXPECT_EQ(seen[2].status, "当前我的文档备份3/3");
  EXPECT_EQ(seen[3], (Displays{"当前系统桌面备份1/2", 50, "50.00%"}));
  // The list holds the last category's files.
  EXPECT_EQ(*State().backup_files.Read(),
            (std::vector<std::string>{Gbk(UserFolder(3) + "d1.lnk"), Gbk(UserFolder(3) + "d2.lnk")}));
  EXPECT_EQ(Caption(data_backup_window::kWindow, data_backup_window::kStatusLabel),
            "");  // the window is gone

  // A second backup of unchanged folders copies every file again.
  const std::size_t writes = sim::FileWrites().size();
  // Five files are copied in the first run: three from category 1 and two from category 3.
  EXPECT_EQ(writes, 5u);
  Open(instance);
  Tick(instance, 1);
  Tick(instance, 3);
  RunWorkerOnWindowThread(instance, BackupUserData);
  EXPECT_EQ(sim::FileWrites().size(), 2 * writes);
}

TEST_F(CopyWorkersTest, RestoreBringsTheTreeBackIntoTheUserFolders) {
  const CopyInstance& instance = DataRestoreCopy();
  // Restoring category 2 needs a Links sub-folder created in the user folder.
  Put(TreeFolder(2) + "Links\\a.url", "a");
  Put(TreeFolder(3) + "note.txt", "restored");
  // note.txt exists in the user folder and is overwritten; other.txt, which has no copy in the
  // tree, stays.
  Put(UserFolder(3) + "note.txt", "current");
  Put(UserFolder(3) + "other.txt", "other");
  Open(instance);
  for (int category = 1; category <= 3; ++category) Tick(instance, category);

  RunWorkerOnWindowThread(instance, RestoreUserData);

  EXPECT_EQ(Get(UserFolder(2) + "Links\\a.url"), "a");
  EXPECT_EQ(Get(UserFolder(3) + "note.txt"), "restored");
  EXPECT_EQ(Get(UserFolder(3) + "other.txt"), "other");
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"恢复备份完成"});
}

TEST_F(CopyWorkersTest, RestoreWithoutATreeCopiesNothingAndStillEnds) {
  const CopyInstance& instance = DataRestoreCopy();
  Open(instance);
  for (int category = 1; category <= 3; ++category) Tick(instance, category);
  std::string status_at_end;
  // The status is read as the window is destroyed, the last moment its caption can be seen.
  gui::BindEvent(data_restore_window::kWindow, "", gui::Event::kDestroyed, [&](const gui::EventArgs&) {
    status_at_end = Caption(data_restore_window::kWindow, data_restore_window::kStatusLabel);
  });

  RunWorkerOnWindowThread(instance, RestoreUserData);

  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_EQ(status_at_end, "恢复完成");
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"恢复备份完成"});
  EXPECT_FALSE(gui::IsWindowLoaded(data_restore_window::kWindow));
}

TEST_F(CopyWorkersTest, EachBoxIsReadWhenItsCategoryIsReached) {
  const CopyInstance& instance = DataBackupCopy();
  // Put without content writes "x", as the pre-install test's check of desk.lnk shows.
  for (int i = 1; i <= 3; ++i) Put(UserFolder(1) + "doc" + std::to_string(i) + ".txt");
  Put(UserFolder(2) + "fav.url", "fav");
  Put(UserFolder(3) + "desk.lnk", "desk");
  Open(instance);
  Tick(instance, 1);
  Tick(instance, 3);
  // While My Documents is copied, the user ticks Favorites and clears the Desktop folder.
  headless::At(60, [&] {
    // At 60, during the second of the three documents, category 2 is ticked and 3 is cleared; the
    // expectations show that each box is read only when its category is reached.
    Tick(instance, 2);
    Tick(instance, 3, false);
  });

  RunWorkerOnWindowThread(instance, BackupUserData);

  EXPECT_EQ(Get(TreeFolder(2) + "fav.url"), "fav");
  EXPECT_EQ(Get(TreeFolder(3) + "desk.lnk"), "<missing>");
  // Four files take 4 × 50: the three documents and fav.url, with desk.lnk never copied.
  EXPECT_EQ(headless::Now(), 4 * 50);
}

TEST_F(CopyWorkersTest, PreinstallBackupHoldsTheBusyStateWhileItCopies) {
  const CopyInstance& instance = PreinstallPageCopy();
  Put(UserFolder(3) + "desk.lnk");
  Open(instance);
  Tick(instance, 3);
  int busy_during = -1;
  std::int64_t start_disabled_during = -1;
  // At 25, halfway through the one file, the run is checked while it is in progress.
  headless::At(25, [&] {
    busy_during = State().busy_state;
    start_disabled_during =
        IntOf(main_window::kWindow, main_window::kPreinstallStartButton, gui::Prop::kDisabled);
  });

  RunWorkerOnWindowThread(instance, RunPreinstallBackup);

  // During the copy, the busy state is kChecking and the start button is disabled; both are given
  // back at the end.
  EXPECT_EQ(busy_during, kChecking);
  EXPECT_EQ(start_disabled_during, 1);
  EXPECT_EQ(State().busy_state.load(), kIdle);
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPreinstallStartButton, gui::Prop::kDisabled), 0);
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kImageListPage);
  EXPECT_EQ(Get(TreeFolder(3) + "desk.lnk"), "x");
  // The page's own list, not backup_files, receives the copied category's file paths in GBK.
  EXPECT_EQ(*State().page_backup_files.Read(), std::vector<std::string>{Gbk(UserFolder(3) + "desk.lnk")});
}

TEST_F(CopyWorkersTest, AnUnknownUserFolderCopiesNothingOfItsCategory) {
  const CopyInstance& instance = DataRestoreCopy();
  Put(TreeFolder(1) + "doc.txt");
  // With special folder 1 set to empty, category 1 has no user folder, so its tree file is not
  // copied and the run still reports done.
  sim::SetSpecialFolder(1, "");
  Open(instance);
  Tick(instance, 1);

  RunWorkerOnWindowThread(instance, RestoreUserData);

  EXPECT_TRUE(sim::FileWrites().empty());
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"恢复备份完成"});
}

using AnswerRow = NamedValue<int>;

class PreinstallBackupFailureTest : public CopyWorkersTest,
                                    public ::testing::WithParamInterface<AnswerRow> {};

// A backup with a file not copied stops the page and asks; Cancel keeps the user on the page.
TEST_P(PreinstallBackupFailureTest, AsksBeforeTheImageList) {
  const int answer = GetParam().value;
  const CopyInstance& instance = PreinstallPageCopy();
  Put(UserFolder(3) + "desk.lnk", "desk");
  Put(UserFolder(3) + "held.doc", "held");
  // held.doc cannot be read, so one of the two files fails and the page asks before moving on.
  sim::SetFileOpenWithoutSharing(Gbk(UserFolder(3) + "held.doc"), true);
  Open(instance);
  ShowPage(main_window::kPreinstallBackupPage);
  Tick(instance, 3);
  // The headless box returns the row's answer.
  headless::AnswerMessageBoxes({answer});

  RunWorkerOnWindowThread(instance, RunPreinstallBackup);

  ASSERT_EQ(headless::MessageBoxes().size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].buttons, gui::kButtonsOkCancel);
  EXPECT_NE(MessageBoxTexts()[0].find("已复制 1 个文件，1 个未能复制"), std::string::npos);
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            answer == gui::kAnswerOk ? main_window::kImageListPage : main_window::kPreinstallBackupPage);
  // Only OK moves on to the image list and activates it once.
  EXPECT_EQ(headless::Activations().size(), answer == gui::kAnswerOk ? 1u : 0u);
  // Either way, the page is released: the status is set, the start button is enabled, and the
  // state goes idle.
  EXPECT_EQ(Caption(main_window::kWindow, main_window::kPreinstallStatusLabel), "备份未全部完成");
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPreinstallStartButton, gui::Prop::kDisabled), 0);
  EXPECT_EQ(State().busy_state.load(), kIdle);
  // The file that could be read is backed up despite the failure.
  EXPECT_EQ(Get(TreeFolder(3) + "desk.lnk"), "desk");
}

INSTANTIATE_TEST_SUITE_P(Answers, PreinstallBackupFailureTest,
                         ::testing::Values(AnswerRow{"Cancel", gui::kAnswerCancel},
                                           AnswerRow{"Ok", gui::kAnswerOk}),
                         RowName());

// The program's end waits for the file in hand; no file is started after it.
TEST_F(CopyWorkersTest, NoFileIsStartedOnceTheProgramEnds) {
  const CopyInstance& instance = DataRestoreCopy();
  for (int i = 1; i <= 3; ++i) Put(TreeFolder(1) + "f" + std::to_string(i), "restored");
  Open(instance);
  Tick(instance, 1);
  // Three files at 50 each put time 60 inside the second file. The end waits for that file, and
  // the third is never started.
  headless::At(60, [] { WaitForCopyInHand(); });

  RunWorkerOnWindowThread(instance, RestoreUserData);

  // The file in hand when the end came is still finished whole.
  EXPECT_EQ(Get(UserFolder(1) + "f1"), "restored");
  EXPECT_EQ(Get(UserFolder(1) + "f2"), "restored");
  EXPECT_EQ(Get(UserFolder(1) + "f3"), "<missing>");
  // Cut off, the run is not reported as done.
  EXPECT_TRUE(headless::MessageBoxes().empty());
  EXPECT_NE(Caption(data_restore_window::kWindow, data_restore_window::kStatusLabel), "恢复完成");
}

TEST_F(CopyWorkersTest, APreinstallBackupCutOffByTheEndDoesNotGoOn) {
  const CopyInstance& instance = PreinstallPageCopy();
  // Three files, with the end arriving at 60 as in the restore test.
  for (int i = 1; i <= 3; ++i) Put(UserFolder(1) + "f" + std::to_string(i), "mine");
  Open(instance);
  ShowPage(main_window::kPreinstallBackupPage);
  Tick(instance, 1);
  headless::At(60, [] { WaitForCopyInHand(); });

  RunWorkerOnWindowThread(instance, RunPreinstallBackup);

  EXPECT_EQ(Get(TreeFolder(1) + "f3"), "<missing>");
  EXPECT_TRUE(headless::MessageBoxes().empty());
  // The page stays where it was instead of going to the image list.
  EXPECT_EQ(IntOf(main_window::kWindow, main_window::kPageTab, gui::Prop::kPage),
            main_window::kPreinstallBackupPage);
  EXPECT_TRUE(headless::Activations().empty());
}

}  // namespace
