/*
 * Tests that the simulated file system accepts names of up to 255 units, whatever their UTF-8 byte
 * length. It matches names without regard to ASCII case while keeping the stored spelling, and it
 * refuses longer names everywhere. Repeated builds the names in GBK, and each is paired with a
 * case-swapped spelling. Listed drains a FindFiles search so that whole listings can be compared.
 * Each fixture resets the PC and adds drive W: before every row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/platform/drives.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/text/encoding.h"

namespace {

using Names = std::vector<std::string>;

// A GBK name of count copies of a text.
std::string Repeated(const std::string& utf8, std::size_t count) {
  std::string name;
  for (std::size_t i = 0; i < count; ++i) name += utf8;
  return Gbk(name);
}

// Every name that FindFiles gives for the pattern.
Names Listed(const std::string& pattern) {
  platform::FindSearch search;
  Names names;
  // The first call passes the pattern and starts the search. Later calls pass an empty pattern to
  // continue the same search, and an empty name ends the loop.
  for (std::string name = platform::FindFiles(pattern, platform::kAttrDirectory | platform::kAttrArchive,
                                              platform::kMatchByMask, search);
       !name.empty(); name = platform::FindFiles("", platform::kAttrDirectory | platform::kAttrArchive,
                                                 platform::kMatchByMask, search)) {
    names.push_back(name);
  }
  return names;
}

// A name that Windows takes and the same name spelled in other ASCII case.
struct LongName {
  std::string label;
  std::string name;
  std::string other_case;
};

// Names that leave room for a folder or file around them within the longest path.
std::vector<LongName> LongNames() {
  return {
      {"NinetyChinese", "Ab" + Repeated("备份", 44), "aB" + Repeated("备份", 44)},  // 266 UTF-8 bytes
      {"TwoHundredMixed", "Ab" + Repeated("资料", 99), "aB" + Repeated("资料", 99)},
  };
}

// Names of the full 255 units, which fit on a path only at a drive's root.
std::vector<LongName> FullLengthNames() {
  return {
      {"Chinese", "X" + Repeated("资料", 127), "x" + Repeated("资料", 127)},
      {"Ascii", "N" + std::string(254, 'n'), "n" + std::string(254, 'N')},
  };
}

// Creates a file of that name at the root of W:, lists, reads, rewrites and deletes it.
void CreateListReadAndDelete(const LongName& row) {
  ASSERT_TRUE(platform::FileWriteBytes("W:\\" + row.name, "long"));
  EXPECT_EQ(Listed("W:\\*"), Names{row.name});
  // Reading, rewriting and deleting all go through the other spelling. Listing still returns the
  // spelling the file was created with.
  EXPECT_EQ(platform::FileReadBytes("W:\\" + row.other_case), "long");
  EXPECT_EQ(platform::FileGetAttributes("W:\\" + row.name), platform::kAttrArchive);
  EXPECT_TRUE(platform::FileWriteBytes("W:\\" + row.other_case, "again"));
  EXPECT_EQ(Listed("W:\\" + row.other_case), Names{row.name});
  EXPECT_TRUE(platform::FileDelete("W:\\" + row.other_case));
  EXPECT_FALSE(platform::FileExists("W:\\" + row.name));
  EXPECT_EQ(Listed("W:\\*"), Names{});
}

class SimLongNames : public testing::TestWithParam<LongName> {
 protected:
  void SetUp() override {
    sim::ResetPc();
    sim::AddDrive('W', platform::DriveType::kFixed, 1 << 20);
  }
};

TEST_P(SimLongNames, FileIsCreatedListedReadAndDeleted) {
  CreateListReadAndDelete(GetParam());
}

// Full-length rows run only the create-list-delete test. The other tests append a suffix or nest
// the name in a folder, which would take the path past the limit.
class SimFullLengthNames : public SimLongNames {};

TEST_P(SimFullLengthNames, FileIsCreatedListedReadAndDeleted) {
  CreateListReadAndDelete(GetParam());
}

TEST_P(SimLongNames, FolderHoldsFilesAndIsDeletedWithThem) {
  const LongName& row = GetParam();
  const std::string folder = "W:\\" + row.name;
  ASSERT_TRUE(platform::CreateDirectoryLevel(folder));
  // A folder that already exists under another case spelling cannot be created again.
  EXPECT_FALSE(platform::CreateDirectoryLevel("W:\\" + row.other_case));
  ASSERT_TRUE(platform::FileWriteBytes("W:\\" + row.other_case + "\\a.txt", "a"));
  // Listing inside a folder includes "." and "..", whereas listing the drive root does not.
  EXPECT_EQ(Listed(folder + "\\*"), (Names{".", "..", "a.txt"}));
  EXPECT_EQ(Listed("W:\\*"), Names{row.name});
  EXPECT_TRUE(platform::DeleteDirectoryTree(folder));
  EXPECT_EQ(Listed("W:\\*"), Names{});
}

TEST_P(SimLongNames, NamesInOneFolderStayApart) {
  const LongName& row = GetParam();
  const std::string first = "W:\\" + row.name;
  const std::string second = "W:\\" + row.name + "2";
  const std::string third = "W:\\" + row.name + "3";
  ASSERT_TRUE(platform::FileWriteBytes(first, "1"));
  ASSERT_TRUE(platform::FileWriteBytes(second, "2"));
  // Deleting the first name before creating the third checks that names sharing a long prefix stay
  // separate after a removal.
  ASSERT_TRUE(platform::FileDelete(first));
  ASSERT_TRUE(platform::FileWriteBytes(third, "3"));
  EXPECT_EQ(platform::FileReadBytes(second), "2");
  EXPECT_EQ(platform::FileReadBytes(third), "3");
  EXPECT_FALSE(platform::FileExists(first));
  EXPECT_EQ(Listed("W:\\*"), (Names{row.name + "2", row.name + "3"}));
}

TEST_P(SimLongNames, RenamesAndCopiesGiveAndTakeTheName) {
  const LongName& row = GetParam();
  sim::PutFile("W:\\Docs\\short.txt", "s");
  ASSERT_TRUE(platform::FileReplace("W:\\Docs\\short.txt", "W:\\Docs\\" + row.name));
  EXPECT_EQ(Listed("W:\\Docs\\*"), (Names{".", "..", row.name}));
  // The copy source is named by the other spelling. kFailIfExists does not refuse, because W: has
  // no file of that name yet.
  ASSERT_TRUE(platform::FileCopy("W:\\Docs\\" + row.other_case, "W:\\" + row.name, platform::kFailIfExists));
  EXPECT_EQ(Listed("W:\\" + row.other_case), Names{row.name});
  ASSERT_TRUE(platform::FileReplace("W:\\Docs\\" + row.other_case, "W:\\Docs\\back.txt"));
  EXPECT_EQ(Listed("W:\\Docs\\*"), (Names{".", "..", "back.txt"}));
  EXPECT_EQ(platform::FileReadBytes("W:\\Docs\\back.txt"), "s");
  EXPECT_EQ(platform::FileReadBytes("W:\\" + row.name), "s");
}

TEST_P(SimLongNames, TestShortcutsSeeTheRealName) {
  const LongName& row = GetParam();
  sim::PutFile("W:\\" + row.name + "\\" + row.name, "deep");
  EXPECT_EQ(sim::GetFile("W:\\" + row.other_case + "\\" + row.other_case), "deep");
  EXPECT_EQ(Listed("W:\\" + row.name + "\\*"), (Names{".", "..", row.name}));
  // In UTF-8 these names take 266 and 2 + 198 × 3 = 596 bytes, yet every component of the host
  // path must stay within 255.
  for (const auto& host_name : std::filesystem::path(sim::HostPath("W:\\" + row.name + "\\" + row.name))) {
    EXPECT_LE(host_name.native().size(), 255U);
  }
  // Creating a subfolder through the other spelling must reuse the existing folder, so the root
  // still lists a single name.
  sim::PutFolder("W:\\" + row.other_case + "\\sub");
  EXPECT_EQ(Listed("W:\\*"), Names{row.name});
}

// A name of more than 255 units, which Windows refuses wherever a file or folder would get it.
struct TooLongName {
  std::string label;
  std::string name;
};

class SimTooLongNames : public testing::TestWithParam<TooLongName> {
 protected:
  void SetUp() override {
    sim::ResetPc();
    sim::AddDrive('W', platform::DriveType::kFixed, 1 << 20);
  }
};

TEST_P(SimTooLongNames, AreRefused) {
  const std::string path = "W:\\" + GetParam().name;
  sim::PutFile("W:\\a.txt", "a");
  EXPECT_FALSE(platform::FileWriteBytes(path, "x"));
  EXPECT_FALSE(platform::CreateDirectoryLevel(path));
  EXPECT_FALSE(platform::FileCopy("W:\\a.txt", path, platform::kReplaceExisting));
  EXPECT_FALSE(platform::FileReplace("W:\\a.txt", path));
  EXPECT_FALSE(platform::FileExists(path));
  EXPECT_EQ(Listed("W:\\*"), Names{"a.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SimTooLongNames,
    testing::Values(TooLongName{"Ascii", std::string(256, 'n')}, TooLongName{"Chinese", Repeated("资", 256)},
                    TooLongName{"FullLengthAndOneMore", "N" + Repeated("资料", 127) + "x"}),
    [](const testing::TestParamInfo<TooLongName>& info) { return info.param.label; });

// Names SimLongNames and SimFullLengthNames rows by their label.
std::string RowName(const testing::TestParamInfo<LongName>& info) {
  return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(Rows, SimLongNames, testing::ValuesIn(LongNames()), RowName);
INSTANTIATE_TEST_SUITE_P(Rows, SimFullLengthNames, testing::ValuesIn(FullLengthNames()), RowName);

}  // namespace
