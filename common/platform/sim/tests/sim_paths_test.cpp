/*
 * Checks the simulated PC's path handling. ParseWindowsPath is given a path and a current folder,
 * and must give a drive letter, the list of names and whether a trailing separator was present, or
 * nothing for paths that name no place. Fixture tests reset the simulated PC before each case,
 * drive the platform calls, and then inspect the host folder that sim::HostPath maps a Windows
 * path to. Further rows compare the internal GBK and UTF-8 conversions with the encoding library,
 * and check that each name in a path resolves to its stored spelling.
 */
#include "common/platform/sim/sim_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

using sim::internal::ParseWindowsPath;

// One row: path is parsed against the current folder current. drive, names and trailing are the
// expected result, and names runs from the drive root down with dots already resolved.
struct ParseCase {
  const char* name;
  const char* path;
  const char* current;
  char drive;
  std::vector<std::string> names;
  bool trailing;
};

// Relative forms resolve against the current folder. For "..\\y" in E:\\P\\Q the names P, Q lose Q
// and gain y, giving {P, y}. "D:x" while the current folder is on C starts at the root of D. ".."
// at a root stays there, so C:\\..\\Windows gives {Windows}.
const ParseCase kPaths[] = {
    {"FullPath", "C:\\a\\b.txt", "C:\\P", 'C', {"a", "b.txt"}, false},
    {"LowerCaseDriveAndTrailingSeparator", "d:\\dmrv\\", "C:\\P", 'D', {"dmrv"}, true},
    {"DriveRoot", "C:\\", "C:\\P", 'C', {}, false},
    {"SlashesAndDoubledSeparators", "C:/a//b", "C:\\P", 'C', {"a", "b"}, false},
    {"DotAndDotDot", "C:\\a\\.\\b\\..\\c", "C:\\P", 'C', {"a", "c"}, false},
    {"RootOfTheCurrentDrive", "\\x", "E:\\P\\Q", 'E', {"x"}, false},
    {"RelativeToTheCurrentFolder", "x\\y", "E:\\P\\Q", 'E', {"P", "Q", "x", "y"}, false},
    {"ParentOfTheCurrentFolder", "..\\y", "E:\\P\\Q", 'E', {"P", "y"}, false},
    {"DriveRelativeOnTheCurrentDrive", "C:x", "C:\\P", 'C', {"P", "x"}, false},
    {"DriveRelativeOnAnotherDrive", "D:x", "C:\\P", 'D', {"x"}, false},
    {"DotDotAboveTheRoot", "C:\\..\\Windows", "C:\\P", 'C', {"Windows"}, false},
};

class SimPathParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SimPathParse, IsAsWindowsDoesIt) {
  const ParseCase& c = GetParam();
  const auto parsed = ParseWindowsPath(c.path, c.current);
  // Stops the row before parsed is dereferenced when parsing gave nothing.
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->drive, c.drive);
  EXPECT_EQ(parsed->names, c.names);
  EXPECT_EQ(parsed->trailing_separator, c.trailing);
}

INSTANTIATE_TEST_SUITE_P(Paths, SimPathParse, ::testing::ValuesIn(kPaths), RowName());

using PathText = NamedValue<const char*>;

class SimPathRefused : public ::testing::TestWithParam<PathText> {};

TEST_P(SimPathRefused, NamesNoPlace) {
  EXPECT_FALSE(ParseWindowsPath(GetParam().value, "C:\\P")) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Paths, SimPathRefused,
                         ::testing::Values(PathText{"empty", ""},
                                           PathText{"network share", "\\\\server\\share\\a"},
                                           PathText{"device namespace", "\\\\.\\C:"}),
                         RowName());

class SimPathsOnPc : public testing::Test {
 protected:
  // Resetting before each test keeps one test's files, drives and current folder from reaching the
  // next; the current folder starts at C:\\.
  void SetUp() override { sim::ResetPc(); }
};

// Report.TXT is stored once; reads and writes through other ASCII casings must reach that one
// file.
TEST_F(SimPathsOnPc, NamesMatchWithoutRegardToAsciiCase) {
  sim::PutFile("C:\\Docs\\Report.TXT", "x");
  EXPECT_TRUE(platform::FileExists("c:\\DOCS\\report.txt"));
  EXPECT_EQ(platform::FileReadBytes("C:\\docs\\REPORT.txt"), "x");
  // Writing through another spelling replaces the same file instead of adding one.
  EXPECT_TRUE(platform::FileWriteBytes("C:\\DOCS\\REPORT.TXT", "y"));
  EXPECT_EQ(sim::GetFile("C:\\Docs\\Report.TXT"), "y");
  int files = 0;
  // Counts the host entries under C:\\Docs; a second spelling stored as its own file would make
  // the count 2.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(sim::HostPath("C:\\Docs"))) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SimPathsOnPc, GbkNamesAreStoredAsUtf8OnTheHost) {
  // The path goes to the platform in GBK; the host name must come back as the UTF-8 spelling of
  // the same text.
  const std::string folder = Gbk("D:\\dmrv\\备份资料");
  // D is added first; a path on a drive that was never added fails, as APathOnAMissingDriveFails
  // shows.
  sim::AddDrive('D', platform::DriveType::kFixed, 1000);
  // One level is made per call, so the parent folder comes before the child.
  ASSERT_TRUE(platform::CreateDirectoryLevel(Gbk("D:\\dmrv")));
  ASSERT_TRUE(platform::CreateDirectoryLevel(folder));
  const std::filesystem::path host = sim::HostPath(folder);
  EXPECT_EQ(host.filename().string(), "备份资料");
  EXPECT_TRUE(std::filesystem::is_directory(host));
  // Two levels above the created folder is the drive's own host folder, named by its letter.
  EXPECT_EQ(host.parent_path().parent_path().filename().string(), "D");
}

TEST_F(SimPathsOnPc, APathOnAMissingDriveFails) {
  EXPECT_FALSE(platform::FileWriteBytes("Q:\\a.txt", "x"));
  EXPECT_FALSE(platform::CreateDirectoryLevel("Q:\\a"));
  EXPECT_FALSE(platform::FileExists("Q:\\"));
  EXPECT_EQ(platform::FileGetAttributes("Q:\\a.txt"), platform::kInvalidAttributes);
}

TEST_F(SimPathsOnPc, RelativePathsStartAtTheCurrentFolder) {
  // A reset PC starts in C:\\; a folder set with a trailing backslash is reported without it.
  EXPECT_EQ(platform::CurrentFolder(), "C:\\");
  ASSERT_TRUE(platform::SetCurrentFolder("C:\\Program Files\\lanshi\\"));
  EXPECT_EQ(platform::CurrentFolder(), "C:\\Program Files\\lanshi");
  // A bare name lands in the current folder, and a name after a leading backslash lands at the
  // root of the current drive.
  ASSERT_TRUE(platform::FileWriteBytes("note.txt", "n"));
  EXPECT_EQ(sim::GetFile("C:\\Program Files\\lanshi\\note.txt"), "n");
  ASSERT_TRUE(platform::FileWriteBytes("\\root.txt", "r"));
  EXPECT_EQ(sim::GetFile("C:\\root.txt"), "r");
}

TEST_F(SimPathsOnPc, TheCurrentFolderMustBeAnExistingFolder) {
  // A missing path and a file are both refused, and the current folder is left at C:\\.
  EXPECT_FALSE(platform::SetCurrentFolder("C:\\absent"));
  ASSERT_TRUE(platform::FileWriteBytes("C:\\file.txt", "f"));
  EXPECT_FALSE(platform::SetCurrentFolder("C:\\file.txt"));
  EXPECT_EQ(platform::CurrentFolder(), "C:\\");
}

// GBK and UTF-8 spell ASCII alike; other texts go through the conversions.
using Utf8Text = NamedValue<const char*>;

class SimPathEncoding : public ::testing::TestWithParam<Utf8Text> {};

TEST_P(SimPathEncoding, ConvertsAsTheEncodingFunctionsDo) {
  // Each text is converted both ways, including UTF-8 bytes fed to Utf8OfGbk as if they were GBK,
  // so the internal conversions must match the library even on input in the other encoding.
  const std::string utf8 = GetParam().value;
  EXPECT_EQ(sim::internal::GbkOfUtf8(utf8), ConvertEncoding(utf8, "UTF-8", "GBK"));
  EXPECT_EQ(sim::internal::Utf8OfGbk(utf8), GbkToUtf8(utf8));
  const std::string gbk = sim::internal::GbkOfUtf8(utf8);
  EXPECT_EQ(sim::internal::Utf8OfGbk(gbk), GbkToUtf8(gbk));
}

INSTANTIATE_TEST_SUITE_P(Texts, SimPathEncoding,
                         ::testing::Values(Utf8Text{"empty", ""}, Utf8Text{"ASCII path", "C:\\Docs\\a b.txt"},
                                           Utf8Text{"simplified Chinese", "我的文档\\x"},
                                           Utf8Text{"traditional Chinese", "資料"},
                                           Utf8Text{"beyond the basic plane", "emoji \U0001F600"},
                                           Utf8Text{"delete character", "\x7F~"}),
                         RowName());

// A path finds each name in its stored spelling, whether it is spelled as stored, spelled
// otherwise, leads through a junction or ends in a name that is not there or is a pattern.
struct SpellingCase {
  const char* name;
  const char* path;
  // Expected host path after the stored Docs folder: existing names take their stored spelling,
  // while names past a missing one or a pattern keep the spelling given.
  const char* host_below_docs;
};

class SimPathSpelling : public SimPathsOnPc, public ::testing::WithParamInterface<SpellingCase> {};

TEST_P(SimPathSpelling, FindsTheStoredSpellingOfEachName) {
  sim::PutFile("C:\\Docs\\Sub\\Report.txt", "r");
  sim::PutJunction("C:\\Docs\\Link", "C:\\Docs\\Sub");
  const std::string docs = sim::HostPath("C:\\") + "/Docs";
  // A junction keeps its own name in the host path rather than being replaced by its target, so
  // "link" becomes Link, not Sub.
  EXPECT_EQ(sim::HostPath(GetParam().path), docs + GetParam().host_below_docs) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SimPathSpelling,
    ::testing::Values(SpellingCase{"as stored", "C:\\Docs\\Sub\\Report.txt", "/Sub/Report.txt"},
                      SpellingCase{"every name otherwise", "c:\\DOCS\\sub\\report.TXT", "/Sub/Report.txt"},
                      SpellingCase{"folder otherwise", "C:\\Docs\\SUB\\Report.txt", "/Sub/Report.txt"},
                      SpellingCase{"name not there", "C:\\docs\\Sub\\New\\Report.txt", "/Sub/New/Report.txt"},
                      SpellingCase{"through a junction", "C:\\Docs\\link\\REPORT.txt", "/Link/Report.txt"},
                      SpellingCase{"ending in a pattern", "C:\\docs\\Sub\\*.*", "/Sub/*.*"},
                      SpellingCase{"pattern inside", "C:\\Docs\\*\\sub", "/*/sub"}),
    RowName());

}  // namespace
