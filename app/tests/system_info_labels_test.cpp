// The system-information labels of both check pages, filled by the hardware check's thread.
#include "app/system_info_labels.h"

#include <functional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"

namespace {

struct Page {
  const char* name;
  const char* branch_button;
  std::vector<const char*> labels;  // product, language, system drive, file system, data folder
};

const Page kPages[] = {
    {"reinstall page", "图片按钮EX1", {"标签EX4", "标签EX6", "标签EX5", "标签EX7", "标签EX8"}},
    {"tools page", "图片按钮EX4", {"标签EX30", "标签EX31", "标签EX32", "标签EX33", "标签EX34"}},
};

class SystemInfoLabelsTest : public ProgramTest {
 protected:
  // Runs the page's branch on a PC arranged by the test and returns the five labels (UTF-8).
  std::vector<std::string> LabelsAfterCheck(const Page& page, const std::function<void()>& arrange) {
    arrange();
    headless::At(1000, [&page] { headless::Click(kMainWindow, page.branch_button); });
    RunProgram();
    headless::WaitForWorkers();
    std::vector<std::string> texts;
    for (const char* label : page.labels) texts.push_back(MainCaption(label));
    return texts;
  }
};

struct SystemCase {
  const char* name;
  std::function<void()> arrange;
  std::vector<std::string> expected;
};

const std::string kBlanks(255, ' ');

const SystemCase kSystems[] = {
    {"32-bit Windows 7",
     [] {},
     {"Windows 7 Ultimate (32位)", "中文（简体，中国）", "C:\\", "NTFS", "D:\\dmrv"}},
    {"64-bit Windows",
     [] { sim::SetWow64(true); },
     {"Windows 7 Ultimate (64位)", "中文（简体，中国）", "C:\\", "NTFS", "D:\\dmrv"}},
    {"no product name",
     [] { sim::SetProductName(""); },
     {" (32位)", "中文（简体，中国）", "C:\\", "NTFS", "D:\\dmrv"}},
    {"a FAT32 system drive, the data folder on E:",
     [] {
       sim::AddDrive('C', DriveType::kFixed, 50 * 1048576, "FAT32");
       sim::RemoveDrive('D');
       sim::AddDrive('E', DriveType::kFixed, 1000);
       sim::PutFolder("E:\\dmrv");
     },
     {"Windows 7 Ultimate (32位)", "中文（简体，中国）", "C:\\", "FAT32", "E:\\dmrv"}},
    {"a system drive that cannot be queried",
     [] { sim::AddDrive('C', DriveType::kFixed, -1); },
     {"Windows 7 Ultimate (32位)", "中文（简体，中国）", "C:\\", kBlanks, "D:\\dmrv"}},
};

using LabelsCase = RowPair<Page, SystemCase>;

class SystemInfoLabelsOnPageTest : public SystemInfoLabelsTest,
                                   public ::testing::WithParamInterface<LabelsCase> {};

TEST_P(SystemInfoLabelsOnPageTest, ShowTheSystemAndTheDataFolder) {
  EXPECT_EQ(LabelsAfterCheck(*GetParam().first, GetParam().second->arrange), GetParam().second->expected);
}

INSTANTIATE_TEST_SUITE_P(PagesAndSystems, SystemInfoLabelsOnPageTest,
                         ::testing::ValuesIn(EveryPair(kPages, kSystems)), RowName());

TEST_F(SystemInfoLabelsTest, VolumeFileSystemNameGivesBlanksForAVolumeThatCannotBeQueried) {
  sim::AddDrive('E', DriveType::kFixed, 1000, "FAT32");
  EXPECT_EQ(VolumeFileSystemName("C:\\"), "NTFS");
  EXPECT_EQ(VolumeFileSystemName("E:\\"), "FAT32");
  EXPECT_EQ(VolumeFileSystemName("Q:\\"), std::string(255, ' '));
}

TEST_F(SystemInfoLabelsTest, TheDataFolderLabelOfPage2OpensTheDataFolderEvenBeforeTheFill) {
  headless::At(1000, [] { ShowPage(2); });
  headless::At(1100, [] { headless::Click(kMainWindow, "标签EX8"); });
  headless::At(1200, [] { ShowPage(6); });
  headless::At(1300, [] { headless::Click(kMainWindow, "标签EX34"); });
  RunProgram();
  EXPECT_EQ(sim::OpenedFolders(), std::vector<std::string>{"D:\\dmrv"});
}

}  // namespace
