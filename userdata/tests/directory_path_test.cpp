#include "userdata/directory_path.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/sim/sim_pc.h"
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

TEST(CreateDirectoryPathTest, Table) {
  const auto only_a = [] { sim::PutFolder("D:\\A"); };
  const PathCase cases[] = {
      {"missing levels created", only_a, "D:\\A\\B\\C", kPathCreated, {"D:\\A\\B", "D:\\A\\B\\C"}, {}},
      {"trailing backslash alike", only_a, "D:\\A\\B\\C\\", kPathCreated, {"D:\\A\\B\\C"}, {}},
      {"already there", [] { sim::PutFolder("D:\\A\\B\\C"); }, "D:\\A\\B\\C", kPathExisted, {}, {}},
      {"already there, trailing backslash",
       [] { sim::PutFolder("D:\\A\\B"); },
       "D:\\a\\b\\",
       kPathExisted,
       {},
       {}},
      {"GBK names", [] {}, Gbk("D:\\备份资料\\我的文档"), kPathCreated, {Gbk("D:\\备份资料\\我的文档")}, {}},
      {"a last name whose last byte is a \\ trail byte",
       only_a,
       Gbk("D:\\A\\幸運"),
       kPathCreated,
       {Gbk("D:\\A\\幸運")},
       {}},
      {"empty", [] {}, "", kPathFailed, {}, {}},
      {"blanks", [] {}, "  \t ", kPathFailed, {}, {}},
      {"full-width blanks", [] {}, Gbk("　 　"), kPathFailed, {}, {}},
      {"lone backslash", [] {}, "\\", kPathFailed, {}, {}},
      {"failed level: the topmost created folder goes again",
       only_a,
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
  for (const PathCase& c : cases) {
    sim::ResetPc();
    sim::AddDrive('D', DriveType::kFixed, 1 << 20);
    c.arrange();
    EXPECT_EQ(CreateDirectoryPath(c.path), c.expected) << c.name;
    for (const std::string& present : c.present_after)
      EXPECT_TRUE(FileExists(present)) << c.name << ": " << present;
    for (const std::string& gone : c.gone_after) EXPECT_FALSE(FileExists(gone)) << c.name << ": " << gone;
  }
}

TEST(CreateDirectoryPathTest, SecondCallFindsItThere) {
  sim::ResetPc();
  sim::AddDrive('D', DriveType::kFixed, 1 << 20);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B"), kPathCreated);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B"), kPathExisted);
  EXPECT_EQ(CreateDirectoryPath("D:\\A\\B\\"), kPathExisted);
}

}  // namespace
