/*
 * Tests ChooseDataFolder on a simulated PC. Each row resets the PC and adds fixed drives with
 * given free space, optionally placing a folder or a file named dmrv at a drive's root. It then
 * checks the returned path and which folders exist afterwards. The rows cover an existing dmrv
 * beating free room, letter order, the free-space threshold, a plain file counting as found, no
 * drives at all, and a drive reporting -1.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

// Free space is given in KB: 5 × 1048576 KB is 5 GiB, which the rows treat as just enough, while
// kFiveGib - 1 and kFiveGib * 49 / 50 are not.
constexpr std::int64_t kFiveGib = 5 * 1048576;

struct DriveSetup {
  char letter;
  std::int64_t free_kb;
  bool has_folder;
  bool folder_is_file;
};

struct DataFolderCase {
  const char* name;
  std::vector<DriveSetup> drives;
  const char* expected;
  std::vector<const char*> created;      // folders that must exist afterwards
  std::vector<const char*> not_created;  // folders that must not
};

class ChooseDataFolderTest : public ::testing::TestWithParam<DataFolderCase> {};

TEST_P(ChooseDataFolderTest, ChoosesAndCreatesAsExpected) {
  const DataFolderCase& c = GetParam();
  sim::ResetPc();
  for (const DriveSetup& drive : c.drives) {
    sim::AddDrive(drive.letter, platform::DriveType::kFixed, drive.free_kb);
    // Each drive's candidate is its root plus dmrv; for example, 'E' gives E:\dmrv, the form
    // ChooseDataFolder returns.
    std::string folder = std::string(1, drive.letter) + ":\\dmrv";
    if (drive.folder_is_file) sim::PutFile(folder, "x");
    if (drive.has_folder) sim::PutFolder(folder);
  }
  // The expected path of a row whose drives do not qualify is the default D:\dmrv, which is then
  // left uncreated.
  EXPECT_EQ(ChooseDataFolder(), c.expected);
  for (const char* folder : c.created) EXPECT_TRUE(platform::FileExists(Gbk(folder))) << folder;
  for (const char* folder : c.not_created) EXPECT_FALSE(platform::FileExists(Gbk(folder))) << folder;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseDataFolderTest,
    ::testing::Values(
        DataFolderCase{"LaterDriveHoldsFolder",
                       {{'D', kFiveGib * 4, false, false}, {'E', 10, true, false}},
                       "E:\\dmrv",
                       {},
                       {"D:\\dmrv"}},
        DataFolderCase{
            "EarlierLetterWins", {{'D', 10, true, false}, {'F', kFiveGib, true, false}}, "D:\\dmrv", {}, {}},
        DataFolderCase{"FirstDriveWithRoomGetsFolderAndSubfolder",
                       {{'D', kFiveGib * 49 / 50, false, false}, {'E', kFiveGib, false, false}},
                       "E:\\dmrv",
                       {"E:\\dmrv", "E:\\dmrv\\备份资料"},
                       {"D:\\dmrv"}},
        DataFolderCase{"OneKilobyteShortIsNotEnough",
                       {{'D', kFiveGib - 1, false, false}, {'G', kFiveGib, false, false}},
                       "G:\\dmrv",
                       {"G:\\dmrv"},
                       {"D:\\dmrv"}},
        DataFolderCase{"FileNamedDmrvCountsAsFound",
                       {{'D', kFiveGib * 10, false, false}, {'E', 10, false, true}},
                       "E:\\dmrv",
                       {},
                       {"D:\\dmrv"}},
        DataFolderCase{"NoDriveQualifiesGivesDefaultUncreated", {}, "D:\\dmrv", {}, {"D:\\dmrv"}},
        DataFolderCase{"UnqueryableDriveIsPassedOver",
                       {{'D', -1, false, false}, {'E', kFiveGib, false, false}},
                       "E:\\dmrv",
                       {"E:\\dmrv"},
                       {}}),
    RowName());

TEST(ChooseDataFolder, NeverLooksAtDriveC) {
  sim::ResetPc();  // C: has plenty of room and no other drive exists
  sim::PutFolder("C:\\dmrv");
  // Even with C:\dmrv present, the result falls back to the same default as the row with no
  // drives, and that folder is not made.
  EXPECT_EQ(ChooseDataFolder(), "D:\\dmrv");
  EXPECT_FALSE(platform::FileExists("D:\\dmrv"));
}

}  // namespace
