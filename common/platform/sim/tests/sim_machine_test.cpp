/*
 * Tests the simulated machine, both as a fresh sim::ResetPc leaves it and as the sim setters
 * change it. It covers version and identity queries, special folders, the product name by version,
 * drives and volume queries, the restart privilege, registered libraries, shell records,
 * shortcuts, and the reset itself. The platform calls under test read the state the sim functions
 * set, so each test sets that state first and then queries it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/clock.h"
#include "common/platform/drives.h"
#include "common/platform/dylib.h"
#include "common/platform/files.h"
#include "common/platform/power.h"
#include "common/platform/shell.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "common/tests/test_rows.h"

namespace {

class SimMachine : public testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

TEST_F(SimMachine, AFreshPcIsAsDescribed) {
  // A fresh PC reports the same version value that the Version6_1 row below uses, and its product
  // name is reported.
  EXPECT_EQ(platform::GetWindowsVersion(), 0x1DB10106u);
  EXPECT_FALSE(platform::IsWow64());
  EXPECT_TRUE(platform::IsUserAdmin());
  EXPECT_EQ(platform::ProgramDirectory(), "C:\\Program Files\\lanshi");
  EXPECT_EQ(platform::ProgramFileName(), "LanshiReinstall.exe");
  EXPECT_TRUE(platform::FileExists("C:\\Program Files\\lanshi\\LanshiReinstall.exe"));
  EXPECT_EQ(platform::GetSpecialFolder(platform::kFolderWindows), "C:\\Windows\\");
  EXPECT_EQ(platform::GetSpecialFolder(platform::kFolderSystem), "C:\\Windows\\system32\\");
  for (int folder : {platform::kFolderMyDocuments, platform::kFolderFavorites, platform::kFolderDesktop}) {
    EXPECT_TRUE(platform::GetSpecialFolder(folder).starts_with("C:\\Documents and Settings\\user\\"));
    EXPECT_TRUE(platform::FileExists(platform::GetSpecialFolder(folder))) << folder;
  }
  // The virtual clock starts at 0 after a reset, so the uptime is 0 until a test advances it.
  EXPECT_EQ(platform::Uptime(), 0u);
  EXPECT_EQ(platform::GetDriveTypeOf("C:\\"), platform::DriveType::kFixed);
}

TEST_F(SimMachine, SpecialFoldersEndInASeparatorOrAreUnknown) {
  sim::SetSpecialFolder(platform::kFolderDesktop, "D:\\Desk");
  sim::SetSpecialFolder(platform::kFolderFavorites, "");
  // A folder set without a trailing separator gains one. A folder set to empty, and an id that was
  // never set, both come back empty.
  EXPECT_EQ(platform::GetSpecialFolder(platform::kFolderDesktop), "D:\\Desk\\");
  EXPECT_EQ(platform::GetSpecialFolder(platform::kFolderFavorites), "");
  EXPECT_EQ(platform::GetSpecialFolder(4), "");
}

struct ProductNameCase {
  const char* name;
  std::uint32_t version;
  bool reported;
};

class SimProductName : public SimMachine, public ::testing::WithParamInterface<ProductNameCase> {};

TEST_P(SimProductName, IsNotReportedFromWindows62On) {
  sim::SetWindowsVersion(GetParam().version);
  platform::SystemInfo info;
  platform::ReadSystemInfo(info);
  // The version value alone decides whether the product name is filled in. For the rows marked
  // false it stays empty.
  EXPECT_EQ(info.os_name, GetParam().reported ? "Windows 7 Ultimate" : "");
}

INSTANTIATE_TEST_SUITE_P(Versions, SimProductName,
                         ::testing::Values(ProductNameCase{"Version5_1", 0x0A280105, true},
                                           ProductNameCase{"Version6_1", 0x1DB10106, true},
                                           ProductNameCase{"Version6_2", 0x23F00206, false},
                                           ProductNameCase{"Version10_0", 0x0000000A, false}),
                         RowName());

TEST_F(SimMachine, DrivesAndVolumes) {
  // The last two values come back below as the device and partition numbers. The CD-ROM drive,
  // added with -1, has no volume to query.
  sim::AddDrive('D', platform::DriveType::kFixed, 100, "FAT32", 1, 2);
  sim::AddDrive('E', platform::DriveType::kCdRom, -1, "CDFS", 0, 0);
  sim::AddDrive('Z', platform::DriveType::kRemote, 100);
  EXPECT_EQ(platform::GetDriveTypeOf("D:\\"), platform::DriveType::kFixed);
  EXPECT_EQ(platform::GetDriveTypeOf("E:\\"), platform::DriveType::kCdRom);
  EXPECT_EQ(platform::GetDriveTypeOf("F:\\"), platform::DriveType::kNoRootDir);
  // Only a bare drive root gives a drive type, so a folder path on C: counts as no root.
  EXPECT_EQ(platform::GetDriveTypeOf("C:\\Windows\\"), platform::DriveType::kNoRootDir);

  std::string file_system;
  EXPECT_TRUE(platform::GetVolumeFileSystemName("D:\\", file_system));
  EXPECT_EQ(file_system, "FAT32");
  EXPECT_FALSE(platform::GetVolumeFileSystemName("E:\\", file_system));  // no disc
  EXPECT_FALSE(platform::GetVolumeFileSystemName("F:\\", file_system));

  platform::StorageDeviceNumber number;
  // The drive letter in the device path is matched without regard to case.
  ASSERT_TRUE(platform::QueryStorageDeviceNumber("\\\\.\\d:", number));
  EXPECT_EQ(number.device_type, 7u);
  EXPECT_EQ(number.device_number, 1u);
  EXPECT_EQ(number.partition_number, 2u);
  // A remote drive, an unknown drive, a path not in device form, and a drive marked unqueryable
  // all fail.
  EXPECT_FALSE(platform::QueryStorageDeviceNumber("\\\\.\\Z:", number));
  EXPECT_FALSE(platform::QueryStorageDeviceNumber("\\\\.\\F:", number));
  EXPECT_FALSE(platform::QueryStorageDeviceNumber("D:\\", number));
  sim::SetVolumeUnqueryable('D', true);
  EXPECT_FALSE(platform::QueryStorageDeviceNumber("\\\\.\\D:", number));
}

TEST_F(SimMachine, RestartNeedsTheShutdownPrivilege) {
  // Without the privilege the restart is refused, and the refusal is not counted as a request.
  EXPECT_FALSE(platform::RequestRestart());
  EXPECT_EQ(sim::RestartRequests(), 0);
  EXPECT_TRUE(platform::EnableShutdownPrivilege());
  EXPECT_TRUE(sim::ShutdownPrivilegeEnabled());
  EXPECT_TRUE(platform::RequestRestart());
  EXPECT_EQ(sim::RestartRequests(), 1);
}

int Answer42() {
  return 42;
}

TEST_F(SimMachine, LibrariesNeedTheirFileAndARegistration) {
  sim::RegisterLibrary("C:\\8888\\xldl.dll", {{"XL_Init", reinterpret_cast<void*>(&Answer42)}});
  EXPECT_EQ(platform::LoadLibraryAt("C:\\8888\\xldl.dll"), nullptr);  // no file yet
  sim::PutFile("C:\\8888\\xldl.dll", "dll");
  sim::PutFile("C:\\8888\\other.dll", "dll");
  EXPECT_EQ(platform::LoadLibraryAt("C:\\8888\\other.dll"), nullptr);  // not registered
  // The load succeeds with the path spelled in another case. The count below is 1 because the
  // earlier load, made before the file existed, is not counted.
  const platform::LibraryHandle library = platform::LoadLibraryAt("c:\\8888\\XLDL.DLL");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(platform::FindLibraryFunction(library, "XL_Init"), reinterpret_cast<void*>(&Answer42));
  EXPECT_EQ(platform::FindLibraryFunction(library, "XL_UnInit"), nullptr);
  EXPECT_EQ(platform::FindLibraryFunction(nullptr, "XL_Init"), nullptr);
  EXPECT_EQ(sim::LibraryLoads("C:\\8888\\xldl.dll"), 1);
}

TEST_F(SimMachine, ShellRecordsAndShortcutsAreFiles) {
  platform::OpenUrl("http://example.test/");
  platform::OpenFolder("D:\\dmrv");
  EXPECT_EQ(sim::OpenedUrls(), std::vector<std::string>{"http://example.test/"});
  EXPECT_EQ(sim::OpenedFolders(), std::vector<std::string>{"D:\\dmrv"});

  const std::string desktop = platform::GetSpecialFolder(platform::kFolderDesktop);
  EXPECT_TRUE(platform::CreateShortcut(desktop + "Lanshi", "C:\\Program Files\\lanshi\\LanshiReinstall.exe"));
  // A second shortcut of the same name replaces the first, so the target read back is the later
  // one. The ".lnk" extension is added to the given name.
  EXPECT_TRUE(platform::CreateShortcut(desktop + "Lanshi", "C:\\other.exe"));
  EXPECT_TRUE(platform::FileExists(desktop + "Lanshi.lnk"));
  const auto shortcut = sim::ShortcutAt(desktop + "Lanshi.lnk");
  ASSERT_TRUE(shortcut);
  EXPECT_EQ(shortcut->target, "C:\\other.exe");
  EXPECT_EQ(shortcut->show_command, 5);
  // A shortcut in a folder that does not exist fails and leaves no record.
  EXPECT_FALSE(platform::CreateShortcut("C:\\missing\\Lanshi", "C:\\x.exe"));
  EXPECT_FALSE(sim::ShortcutAt("C:\\missing\\Lanshi.lnk"));
}

TEST_F(SimMachine, ResetGivesAFreshPcWithAnEmptyHostFolder) {
  sim::PutFile("C:\\leftover.txt", "x");
  const std::string old_root = sim::HostPath("C:\\");
  // Advances the clock first so that the check below shows the reset returns it to 0. The old host
  // folder must also be gone.
  sim::AdvanceClock(10);
  sim::ResetPc();
  EXPECT_FALSE(platform::FileExists("C:\\leftover.txt"));
  EXPECT_FALSE(std::filesystem::exists(old_root));
  EXPECT_EQ(sim::VirtualNow(), 0);
}

}  // namespace
