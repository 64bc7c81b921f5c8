/*
 * Checks how the simulated PC parses Windows paths against a current folder, and how the parsed
 * paths map onto host folders: ASCII-case-insensitive names, GBK names stored as UTF-8, missing
 * drives, and the current folder used by relative paths.
 */
#include "common/sim/sim_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/system.h"
#include "common/sim/sim_pc.h"
#include "common/text/encoding.h"

namespace {

using sim::internal::ParseWindowsPath;

// One parse: the path, the current folder it is read against, and the expected drive, name list
// and trailing-separator flag.
struct ParseCase {
  const char* path;
  const char* current;
  char drive;
  std::vector<std::string> names;
  bool trailing;
};

// "." is dropped and ".." removes the previous name, so "C:\\a\\.\\b\\..\\c" gives {a, c}, and
// ".." at a root stays there. "\\x" takes the current folder's drive E; "C:x" continues from the
// current folder on its own drive, while "D:x" starts at D's root here.
TEST(SimPaths, ParsesAsWindowsDoes) {
  const ParseCase cases[] = {
      {"C:\\a\\b.txt", "C:\\P", 'C', {"a", "b.txt"}, false},
      {"d:\\dmrv\\", "C:\\P", 'D', {"dmrv"}, true},
      {"C:\\", "C:\\P", 'C', {}, false},
      {"C:/a//b", "C:\\P", 'C', {"a", "b"}, false},
      {"C:\\a\\.\\b\\..\\c", "C:\\P", 'C', {"a", "c"}, false},
      {"\\x", "E:\\P\\Q", 'E', {"x"}, false},
      {"x\\y", "E:\\P\\Q", 'E', {"P", "Q", "x", "y"}, false},
      {"..\\y", "E:\\P\\Q", 'E', {"P", "y"}, false},
      {"C:x", "C:\\P", 'C', {"P", "x"}, false},
      {"D:x", "C:\\P", 'D', {"x"}, false},
      {"C:\\..\\Windows", "C:\\P", 'C', {"Windows"}, false},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.path);
    const auto parsed = ParseWindowsPath(c.path, c.current);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->drive, c.drive);
    EXPECT_EQ(parsed->names, c.names);
    EXPECT_EQ(parsed->trailing_separator, c.trailing);
  }
}

// An empty path, a UNC share and a device path name no drive folder, so parsing refuses them.
TEST(SimPaths, RefusesWhatNamesNoPlace) {
  for (const char* path : {"", "\\\\server\\share\\a", "\\\\.\\C:"}) {
    EXPECT_FALSE(ParseWindowsPath(path, "C:\\P")) << path;
  }
}

class SimPathsOnPc : public testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

// The host folder holds exactly one entry after the write, so the other spelling reached the same
// file.
TEST_F(SimPathsOnPc, NamesMatchWithoutRegardToAsciiCase) {
  sim::PutFile("C:\\Docs\\Report.TXT", "x");
  EXPECT_TRUE(FileExists("c:\\DOCS\\report.txt"));
  EXPECT_EQ(FileReadBytes("C:\\docs\\REPORT.txt"), "x");
  // Writing through another spelling replaces the same file instead of adding one.
  EXPECT_TRUE(FileWriteBytes("C:\\DOCS\\REPORT.TXT", "y"));
  EXPECT_EQ(sim::GetFile("C:\\Docs\\Report.TXT"), "y");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(sim::HostPath("C:\\Docs"))) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

// The host path keeps the drive letter as a folder of its own, two levels above the GBK-named
// folder.
TEST_F(SimPathsOnPc, GbkNamesAreStoredAsUtf8OnTheHost) {
  const std::string folder = Gbk("D:\\dmrv\\备份资料");
  sim::AddDrive('D', DriveType::kFixed, 1000);
  ASSERT_TRUE(CreateDirectoryLevel(Gbk("D:\\dmrv")));
  ASSERT_TRUE(CreateDirectoryLevel(folder));
  const std::filesystem::path host = sim::HostPath(folder);
  EXPECT_EQ(host.filename().string(), "备份资料");
  EXPECT_TRUE(std::filesystem::is_directory(host));
  EXPECT_EQ(host.parent_path().parent_path().filename().string(), "D");
}

// Drive Q was never added, so files, folders and its root all fail.
TEST_F(SimPathsOnPc, APathOnAMissingDriveFails) {
  EXPECT_FALSE(FileWriteBytes("Q:\\a.txt", "x"));
  EXPECT_FALSE(CreateDirectoryLevel("Q:\\a"));
  EXPECT_FALSE(FileExists("Q:\\"));
  EXPECT_EQ(FileGetAttributes("Q:\\a.txt"), kInvalidAttributes);
}

// A trailing separator is dropped from the stored current folder, and "\\root.txt" resolves to the
// current drive's root.
TEST_F(SimPathsOnPc, RelativePathsStartAtTheCurrentFolder) {
  EXPECT_EQ(CurrentFolder(), "C:\\");
  ASSERT_TRUE(SetCurrentFolder("C:\\Program Files\\lanshi\\"));
  EXPECT_EQ(CurrentFolder(), "C:\\Program Files\\lanshi");
  ASSERT_TRUE(FileWriteBytes("note.txt", "n"));
  EXPECT_EQ(sim::GetFile("C:\\Program Files\\lanshi\\note.txt"), "n");
  ASSERT_TRUE(FileWriteBytes("\\root.txt", "r"));
  EXPECT_EQ(sim::GetFile("C:\\root.txt"), "r");
}

// A refused change leaves the current folder as it was.
TEST_F(SimPathsOnPc, TheCurrentFolderMustBeAnExistingFolder) {
  EXPECT_FALSE(SetCurrentFolder("C:\\absent"));
  ASSERT_TRUE(FileWriteBytes("C:\\file.txt", "f"));
  EXPECT_FALSE(SetCurrentFolder("C:\\file.txt"));
  EXPECT_EQ(CurrentFolder(), "C:\\");
}

}  // namespace
