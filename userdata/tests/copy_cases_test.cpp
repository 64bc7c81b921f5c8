// What a backup or a restore leaves on both sides, and what it says, when files cannot be
// copied: no file that was there before is ever cut short or changed unless its new copy is
// whole, and every file not copied is counted and named.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "userdata/tests/userdata_test_pc.h"
#include "userdata/user_data_workers.h"

namespace {

// Two contents of different sizes and bytes, so an old 150 KB copy can be told from a new 300 KB
// one.
const std::string k150Kb(150 * 1024, 'o');
const std::string k300Kb(300 * 1024, 'n');

struct CopyCase {
  const char* name;
  bool restore;
  std::function<void()> arrange;                  // puts the files, before the run
  std::map<std::string, std::string> afterwards;  // path (UTF-8) -> bytes, "<missing>" for none
  std::vector<std::string> told;                  // parts of the end message, in order
};

// Lets gtest print a row by its name instead of by its bytes.
void PrintTo(const CopyCase& row, std::ostream* out) {
  *out << row.name;
}

// Writes through the host file system under a UTF-8 name, so a name the code page cannot hold
// still reaches the simulated folder. The folder is made first through sim::PutFolder.
void PutOnHost(const std::string& folder, const std::string& utf8_name, const std::string& bytes) {
  sim::PutFolder(Gbk(folder));
  std::ofstream(std::filesystem::path(sim::HostPath(Gbk(folder))) / utf8_name, std::ios::binary) << bytes;
}

// Category 1's user folder: the source of a backup and the target of a restore.
std::string Docs() {
  return UserFolder(1);
}
// Category 1's folder in the backup tree.
std::string Tree() {
  return TreeFolder(1);
}

// A relative path of 230 characters: a restore's target folder is longer than its source's.
std::string LongRelativePath() {
  return std::string(120, 'a') + "\\" + std::string(100, 'b') + "\\c.txt";
}

std::vector<CopyCase> Cases() {
  return {
      {"DiskFullMidFileKeepsTheEarlierBackup",
       false,
       [] {
         // Each target already holds a 150 KB backup and each source holds 300 KB, so any target
         // that is cut short or swapped shows up by its size.
         for (const char* f : {"f1", "f2", "f3"}) {
           Put(Tree() + f, k150Kb);
           Put(Docs() + f, k300Kb);
         }
         // Another program fills the disk in the pause after the first file: the copy of the second
         // one breaks off part way.
         headless::At(25, [] { sim::SetFreeSpace('D', 100); });
       },
       {{"f1", k300Kb}, {"f2", k150Kb}, {"f3", k150Kb}},
       {"已复制 1 个文件，2 个未能复制", "目标磁盘空间不足：2 个", "f2"}},
      {"AFullDiskIsRefusedBeforeTheFirstByte",
       false,
       [] {
         for (const char* f : {"f1", "f2", "f3"}) {
           Put(Tree() + f, k150Kb);
           Put(Docs() + f, k300Kb);
         }
         // 310 KB free is less than the 600 KB that RoomShortfallFor asks for (3 × 150 KB of
         // growth plus 150 KB side by side), so no file is started.
         sim::SetFreeSpace('D', 310);
       },
       {{"f1", k150Kb}, {"f2", k150Kb}, {"f3", k150Kb}},
       {"已复制 0 个文件，3 个未能复制", "目标磁盘空间不足：3 个", "需要 0.6 MB，只有 0.3 MB 可用"}},
      {"AFileOpenWithoutSharingIsCountedAndTheRestCopied",
       false,
       [] {
         Put(Docs() + "a.txt", "a");
         Put(Docs() + "b.txt", "b");
         Put(Tree() + "a.txt", "old a");
         // The source cannot be opened for reading, so its target keeps "old a" while b.txt is
         // still copied.
         sim::SetFileOpenWithoutSharing(Gbk(Docs() + "a.txt"), true);
       },
       {{"a.txt", "old a"}, {"b.txt", "b"}},
       {"已复制 1 个文件，1 个未能复制", "文件正被使用或无权读取：1 个", "a.txt"}},
      {"AFolderThatCannotBeListedIsCounted",
       false,
       [] {
         Put(Docs() + "top.txt", "top");
         Put(Docs() + "secret\\inner.txt", "inner");
         // The folder exists but cannot be listed, so inner.txt is never found and the folder is
         // reported instead.
         sim::SetFolderUnreadable(Gbk(Docs() + "secret"), true);
       },
       {{"top.txt", "top"}, {"secret\\inner.txt", "<missing>"}},
       {"已复制 1 个文件，1 个未能复制", "文件夹无法打开，其中的文件未复制：1 个", "secret"}},
      {"ARestoreOntoAFileInUseLeavesItAsItWas",
       true,
       [] {
         Put(Tree() + "b.txt", k300Kb);
         Put(Docs() + "b.txt", "current");
         // The locked target refuses the replacement, so the restored 300 KB copy never takes its
         // place.
         sim::SetFileLocked(Gbk(Docs() + "b.txt"), true);
       },
       {{"b.txt", "current"}},
       {"资料恢复未全部完成", "目标文件或文件夹无法写入：1 个", "b.txt"}},
      {"AFolderEndingInABackslashTrailByteIsCopied",
       false,
       [] { Put(Docs() + "幸運\\前程似錦\\x.txt", "lucky"); },
       {{"幸運\\前程似錦\\x.txt", "lucky"}},
       {}},
      {"HiddenAndReadOnlyTargetsAreReplaced",
       false,
       [] {
         Put(Docs() + "h.txt", "new h");
         Put(Docs() + "r.txt", "new r");
         Put(Tree() + "h.txt", "old h");
         Put(Tree() + "r.txt", "old r");
         // These marks are set on the existing targets, and the copy must clear them to replace
         // the files.
         platform::FileSetAttributes(Gbk(Tree() + "h.txt"), platform::kAttrHidden);
         platform::FileSetAttributes(Gbk(Tree() + "r.txt"), platform::kAttrReadOnly);
       },
       {{"h.txt", "new h"}, {"r.txt", "new r"}},
       {}},
      {"AJunctionIntoTheDataFolderIsNotFollowed",
       false,
       [] {
         Put(Docs() + "doc.txt", "doc");
         Put("D:\\dmrv\\image.gho", "image");
         // Through the junction, the walk would reach D:\dmrv below the user folder; the expected
         // missing link\dmrv\image.gho shows that the walk keeps out of it.
         sim::PutJunction(Gbk(Docs() + "link"), "D:\\");
       },
       {{"doc.txt", "doc"}, {"link\\dmrv\\image.gho", "<missing>"}},
       {}},
      {"ANameOutsideGbkIsCounted",
       false,
       [] {
         Put(Docs() + "ok.txt", "ok");
         // The name is written in UTF-8 through the host and falls outside GBK. The listing sees
         // it as "?.txt" and counts it instead of copying it.
         PutOnHost(Docs(), "\xF0\x9F\x98\x80.txt", "emoji");
       },
       {{"ok.txt", "ok"}},
       {"已复制 1 个文件，1 个未能复制", "名称含有无法识别的字符：1 个", "?.txt"}},
      {"APathOverMaxPathIsCounted",
       true,
       [] {
         Put(Tree() + "short.txt", "short");
         // Only the long file is refused; short.txt still arrives.
         Put(Tree() + LongRelativePath(), "long");
       },
       {{"short.txt", "short"}, {LongRelativePath(), "<missing>"}},
       {"已复制 1 个文件，1 个未能复制", "路径过长：1 个", "c.txt"}},
  };
}

class CopyCasesTest : public UserDataTest, public ::testing::WithParamInterface<CopyCase> {};

// The parts must stand in the text in the given order.
bool TellsInOrder(const std::string& text, const std::vector<std::string>& parts) {
  // Each search starts where the previous part was found, not after it, so a later part may begin
  // at the same place.
  std::size_t from = 0;
  for (const std::string& part : parts) {
    from = text.find(part, from);
    if (from == std::string::npos) return false;
  }
  return true;
}

TEST_P(CopyCasesTest, LeavesBothSidesWholeAndSaysWhatWasNotCopied) {
  const CopyCase& row = GetParam();
  row.arrange();
  const CopyInstance& instance = row.restore ? DataRestoreCopy() : DataBackupCopy();
  gui::LoadWindow(instance.window, gui::kModeless);
  // Only category 1 is ticked, the category that Docs() and Tree() belong to.
  Tick(instance, 1);

  // The worker runs on the window thread, so headless::At callbacks, such as the disk filling at
  // 25, fire during its pauses.
  RunWorkerOnWindowThread(instance, row.restore ? RestoreUserData : BackupUserData);

  const std::string target = row.restore ? Docs() : Tree();
  for (const auto& [path, bytes] : row.afterwards) {
    const std::string got = Get(target + path);
    EXPECT_TRUE(got == bytes) << path << " holds " << got.size() << " bytes, " << bytes.size() << " expected";
  }
  // Whatever happened, no temporary copy is left in the target folder.
  EXPECT_EQ(Get(target + "~lanshi-copy.tmp"), "<missing>");
  const std::vector<std::string> told = MessageBoxTexts();
  // Every run ends with exactly one message box, with or without failures.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(headless::MessageBoxes()[0].caption, Gbk("信息："));
  if (row.told.empty()) {
    // A row with no expected parts is a clean run and must show only the done text.
    EXPECT_EQ(told[0], row.restore ? "恢复备份完成" : "资料备份完成");
  } else {
    EXPECT_TRUE(TellsInOrder(told[0], row.told)) << told[0];
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, CopyCasesTest, ::testing::ValuesIn(Cases()), RowName());

class UnreplaceableTargetTest : public UserDataTest {};

// The marks are cleared for the replacement: a target that is then not replaced gets them back.
TEST_F(UnreplaceableTargetTest, KeepsItsHiddenAndReadOnlyMarks) {
  const std::string target = Gbk(Docs() + "b.txt");
  const std::uint32_t marks = platform::kAttrHidden | platform::kAttrReadOnly;
  Put(Tree() + "b.txt", "restored");
  Put(Docs() + "b.txt", "current");
  platform::FileSetAttributes(target, marks);
  // Locked, the target cannot be replaced, so PutInPlace must give back the marks it cleared.
  sim::SetFileLocked(target, true);
  const CopyInstance& instance = DataRestoreCopy();
  gui::LoadWindow(instance.window, gui::kModeless);
  Tick(instance, 1);

  RunWorkerOnWindowThread(instance, RestoreUserData);

  EXPECT_EQ(Get(Docs() + "b.txt"), "current");
  EXPECT_EQ(platform::FileGetAttributes(target), marks);
}

}  // namespace
