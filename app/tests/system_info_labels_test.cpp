// The system-information labels of both check pages, filled by the hardware check's thread.
#include "app/system_info_labels.h"

#include <functional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "app/tests/program_test_pc.h"
#include "common/tests/test_rows.h"
#include "layout_names/MainWindow.h"

namespace {

// A check page: the button that leads to it and its five labels, in the order the row values are
// listed.
struct Page {
  const char* name;
  const char* branch_button;
  std::vector<const char*> labels;  // product, language, system drive, file system, data folder
};

const Page kPages[] = {
    {"reinstall page",
     main_window::kStartButton,
     {main_window::kReinstallProductLabel, main_window::kReinstallLanguageLabel,
      main_window::kReinstallSystemDriveLabel, main_window::kReinstallFileSystemLabel,
      main_window::kReinstallDataFolderLabel}},
    {"tools page",
     main_window::kToolsNavButton,
     {main_window::kToolsProductLabel, main_window::kToolsLanguageLabel, main_window::kToolsSystemDriveLabel,
      main_window::kToolsFileSystemLabel, main_window::kToolsDataFolderLabel}},
};

class SystemInfoLabelsTest : public ProgramTest {
 protected:
  // Runs the page's branch on a PC arranged by the test and returns the five labels (UTF-8).
  std::vector<std::string> LabelsAfterCheck(const Page& page, const std::function<void()>& arrange) {
    arrange();
    headless::At(1000, [&page] { headless::Click(main_window::kWindow, page.branch_button); });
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

// Filled with 255 spaces, which is what VolumeFileSystemName returns for a volume it cannot query
// (see the test at 706).
const std::string kBlanks(255, ' ');

// The default PC gives the 32-bit suffix, NTFS and D:\dmrv. An empty product name leaves only the
// suffix with its leading space. A size of -1 makes C unqueryable, so its file system label shows
// the blanks.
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
       // Adding C again turns the system drive into FAT32. With D removed, the data folder
       // expected on the label moves to the prepared E:\dmrv.
       sim::AddDrive('C', platform::DriveType::kFixed, 50 * 1048576, "FAT32");
       sim::RemoveDrive('D');
       sim::AddDrive('E', platform::DriveType::kFixed, 1000);
       sim::PutFolder("E:\\dmrv");
     },
     {"Windows 7 Ultimate (32位)", "中文（简体，中国）", "C:\\", "FAT32", "E:\\dmrv"}},
    {"a system drive that cannot be queried",
     [] { sim::AddDrive('C', platform::DriveType::kFixed, -1); },
     {"Windows 7 Ultimate (32位)", "中文（简体，中国）", "C:\\", kBlanks, "D:\\dmrv"}},
};

using LabelsCase = RowPair<Page, SystemCase>;

class SystemInfoLabelsOnPageTest : public SystemInfoLabelsTest,
                                   public ::testing::WithParamInterface<LabelsCase> {};

TEST_P(SystemInfoLabelsOnPageTest, ShowTheSystemAndTheDataFolder) {
  // Each row pairs one page with one system, so every system layout is checked on both pages'
  // labels.
  EXPECT_EQ(LabelsAfterCheck(*GetParam().first, GetParam().second->arrange), GetParam().second->expected);
}

INSTANTIATE_TEST_SUITE_P(PagesAndSystems, SystemInfoLabelsOnPageTest,
                         ::testing::ValuesIn(EveryPair(kPages, kSystems)), RowName());

TEST_F(SystemInfoLabelsTest, VolumeFileSystemNameGivesBlanksForAVolumeThatCannotBeQueried) {
  sim::AddDrive('E', platform::DriveType::kFixed, 1000, "FAT32");
  EXPECT_EQ(VolumeFileSystemName("C:\\"), "NTFS");
  EXPECT_EQ(VolumeFileSystemName("E:\\"), "FAT32");
  // Q has no simulated drive, so it gets the same 255 blanks as a drive that cannot be queried.
  EXPECT_EQ(VolumeFileSystemName("Q:\\"), std::string(255, ' '));
}

TEST_F(SystemInfoLabelsTest, TheDataFolderLabelOfPage2OpensTheDataFolderEvenBeforeTheFill) {
  // The pages are shown directly, without running any check. Two label clicks follow, and only one
  // opening of D:\dmrv is expected.
  headless::At(1000, [] { ShowPage(main_window::kReinstallCheckPage); });
  headless::At(1100, [] { headless::Click(main_window::kWindow, main_window::kReinstallDataFolderLabel); });
  headless::At(1200, [] { ShowPage(main_window::kToolsCheckPage); });
  headless::At(1300, [] { headless::Click(main_window::kWindow, main_window::kToolsDataFolderLabel); });
  RunProgram();
  EXPECT_EQ(sim::OpenedFolders(), std::vector<std::string>{"D:\\dmrv"});
}

}  // namespace
