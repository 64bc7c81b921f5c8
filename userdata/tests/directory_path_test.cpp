/*
 * Checks what CreateDirectoryPath returns for each path (kPathCreated, kPathExisted or
 * kPathFailed) and which folders exist or are gone afterwards. Each row starts from a freshly
 * reset simulated PC with a fixed D: drive added. The row's arrange step then lays out folders or
 * files before the call.
 */
#include "userdata/directory_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

struct PathCase {
  const char* name;
  std::function<void()> arrange;
  std::string path;
  int expected;
  std::vector<std::string> present_after;  // each must exist afterwards
  std::vector<std::string> gone_after;     // none of these may exist afterwards
};

// The usual starting point: D:\A exists and nothing below it does.
void OnlyA() {
  sim::PutFolder("D:\\A");
}

// A trailing backslash or a change of letter case does not change the result. GBK names are
// handled as characters, including one whose last byte is a backslash trail byte. Empty or blank
// input fails. In the failed-level row, B and X are created before C? fails; removing B, the
// topmost created folder, also removes X, while the existing D:\A stays. Where a file already
// holds a level, nothing is deleted.
const PathCase kPaths[] = {
    {"missing levels created", OnlyA, "D:\\A\\B\\C", kPathCreated, {"D:\\A\\B", "D:\\A\\B\\C"}, {}},
    {"trailing backslash alike", OnlyA, "D:\\A\\B\\C\\", kPathCreated, {"D:\\A\\B\\C"}, {}},
    {"already there", [] { sim::PutFolder("D:\\A\\B\\C"); }, "D:\\A\\B\\C", kPathExisted, {}, {}},
    {"already there, trailing backslash",
     [] { sim::PutFolder("D:\\A\\B"); },
     "D:\\a\\b\\",
     kPathExisted,
     {},
     {}},
    {"GBK names", [] {}, Gbk("D:\\备份资料\\我的文档"), kPathCreated, {Gbk("D:\\备份资料\\我的文档")}, {}},
    {"a last name whose last byte is a \\ trail byte",
     OnlyA,
     Gbk("D:\\A\\幸運"),
     kPathCreated,
     {Gbk("D:\\A\\幸運")},
     {}},
    {"empty", [] {}, "", kPathFailed, {}, {}},
    {"blanks", [] {}, "  \t ", kPathFailed, {}, {}},
    {"full-width blanks", [] {}, Gbk("　 　"), kPathFailed, {}, {}},
    {"lone backslash", [] {}, "\\", kPathFailed, {}, {}},
    {"failed level: the topmost created folder goes again",
     OnlyA,
     "D:\\A\\B\\X\\C?",
     kPathFailed,
     {"D:\\A"},
     {"D:\\A\\B"}},
    {"a level taken by a file: nothing deleted",
     [] { sim::PutFile("D:\\A\\B", "file"); },
     "D:\\A\\B\\C",
     kPathFailed,
     {"D:\\A", "D:\\A\\B"},
     {}},
    {"missing drive", [] {}, "Q:\\A", kPathFailed, {}, {}},
};

class CreateDirectoryPathCaseTest : public ::testing::TestWithParam<PathCase> {};

// Resetting the PC in each row means no folder created by an earlier row remains.
TEST_P(CreateDirectoryPathCaseTest, GivesItsResultAndLeavesTheFolders) {
  const PathCase& c = GetParam();
  sim::ResetPc();
  sim::AddDrive('D', platform::DriveType::kFixed, 1 << 20);
  c.arrange();
  EXPECT_EQ(CreateDirectoryPath(c.path), c.expected);
  for (const std::string& present : c.present_after) EXPECT_TRUE(platform::FileExists(present)) << present;
  for (const std::string& gone : c.gone_after) EXPECT_FALSE(platform::FileExists(gone)) << gone;
}

INSTANTIATE_TEST_SUITE_P(Paths, CreateDirectoryPathCaseTest, ::testing::ValuesIn(kPaths), RowName());

// A path the call has just created counts as existing on the next call, with or without a trailing
// backslash.
TEST(CreateDirectoryPathTest, SecondCallFindsItThere) {
  sim::ResetPc();
  sim::AddDrive('D', platform::DriveType::kFixed, 1 << 20);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B"), kPathCreated);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B"), kPathExisted);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B\\"), kPathExisted);
}

}  // namespace
