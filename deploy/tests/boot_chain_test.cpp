// The boot files, the two routes of the boot entry and the restart request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

// Folder where every editor command runs and where the bcdedit.exe forwarder is written. The
// Vista/7/8 test compares each run's folder and the forwarder's path against it.
constexpr char kProgramFolder[] = "C:\\Program Files\\lanshi";

// Expected bytes of C:\menu.lst. The escapes stand in their own literal because a \x escape takes
// in every hex digit that follows it, so the split ends the escape before the text starts. The
// test drops the terminating nul with sizeof kMenuLst - 1.
const char kMenuLst[] =
    "\xEF\xBB\xBF"
    "timeout 5\r\ndefault 0\r\ncolor blue\r\n\r\n#graphicsmode -1 800:600\r\n\r\n#font /Boot/grub/234.hex\r\n"
    "color border=0xffffff\r\n\r\ntitle YES>>>>>>>>>\r\nmap --mem /rdos.ima (fd0)\r\nmap --hook\r\n"
    "chainloader (fd0)+1\r\nrootnoverify (fd0)\r\n\r\ntitle NO<<<<<<<<<<\r\nconfigfile (md)4+8\r\n";

// Six command lines the editor route must produce, in run order, for one system drive. The product
// name goes through Gbk just as the fixture stores it. For "C:" the second line ends in "device
// partition=C:". The doubled spaces in the first and third lines are part of the expected text,
// because the comparison is exact.
std::vector<std::string> BcdCommands(const std::string& system_drive) {
  const std::string id = "{ffffffff-8d96-11de-8e71-ffffffffffff}";
  return {
      "cmd /c bcdedit /create  " + id + " /d \"" + Gbk("澜石一键重装系统") + "\" /application BOOTSECTOR",
      "cmd /c bcdedit /set " + id + " device partition=" + system_drive,
      "cmd /c bcdedit /set  " + id + "  path  \\grldr.mbr",
      "cmd /c bcdedit /displayorder " + id + " /addlast",
      "cmd /c bcdedit /bootsequence " + id,
      "cmd /c bcdedit /timeout 5",
  };
}

// Fixture for the boot-chain tests that take no parameter. All of the PC and program state comes
// from DeployTest::SetUp.
class BootChainTest : public DeployTest {};

TEST_F(BootChainTest, MenuIsTheLoadersOwnTextByteForByte) {
  DeployAndReboot();
  const std::string menu = FileOnPc("C:\\menu.lst");
  // The size is checked on its own so that a length difference shows plainly, before the long
  // byte-for-byte comparison.
  EXPECT_EQ(menu.size(), 260u);
  EXPECT_EQ(menu, std::string(kMenuLst, sizeof kMenuLst - 1));
}

TEST_F(BootChainTest, EveryDeployWritesTheCarriedBootFilesToTheSystemRoot) {
  sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20, "NTFS", 0, 3);
  sim::SetSpecialFolder(9, "E:\\Windows\\");
  sim::SetSpecialFolder(10, "E:\\Windows\\system32\\");
  sim::PutFile("E:\\Windows\\system32\\cmd.exe", "");
  // Checking before the deploy proves that the files found afterwards were written by
  // DeploySystemBackup and not by the setup.
  for (const char* name : {"rdos.ima", "grldr", "grldr.mbr"}) {
    EXPECT_EQ(FileOnPc(std::string("E:\\") + name), "<missing>");
  }
  DeploySystemBackup();
  for (const char* name : {"rdos.ima", "grldr", "grldr.mbr"}) {
    EXPECT_EQ(FileOnPc(std::string("E:\\") + name), FixtureBytes(name)) << name;
    EXPECT_EQ(FileOnPc(std::string("C:\\") + name), "<missing>") << name;
  }
}

using VersionRow = NamedValue<unsigned>;

// Runs once per row, with the simulated Windows version set from the row's value.
class BootManagerVersionTest : public DeployTest, public ::testing::WithParamInterface<VersionRow> {};

// On these versions the boot entry goes through the editor. Each of the six runs starts
// system32\cmd.exe in the program folder, the forwarder is copied into that folder and not to C:\,
// grldr.mbr is written, and boot.ini stays absent.
TEST_P(BootManagerVersionTest, GetsTheSixCommandsInTheProgramFolder) {
  sim::SetWindowsVersion(GetParam().value);
  DeployAndReboot();

  // Three parallel lists, so that each EXPECT_EQ shows a whole sequence when it fails.
  std::vector<std::string> applications, commands, folders;
  for (const sim::ProgramRun& run : sim::ProgramRuns()) {
    applications.push_back(run.application);
    commands.push_back(run.command_line);
    folders.push_back(run.folder);
  }
  EXPECT_EQ(applications, std::vector<std::string>(6, "C:\\Windows\\system32\\cmd.exe"));
  EXPECT_EQ(commands, BcdCommands("C:"));
  EXPECT_EQ(folders, std::vector<std::string>(6, kProgramFolder));
  EXPECT_EQ(FileOnPc(std::string(kProgramFolder) + "\\bcdedit.exe"), FixtureBytes("bcdedit.exe"));
  EXPECT_EQ(FileOnPc("C:\\bcdedit.exe"), "<missing>");
  EXPECT_EQ(FileOnPc("C:\\grldr.mbr"), FixtureBytes("grldr.mbr"));
  EXPECT_EQ(FileOnPc("C:\\boot.ini"), "<missing>");
}

INSTANTIATE_TEST_SUITE_P(Versions, BootManagerVersionTest,
                         ::testing::Values(VersionRow{"Vista", kWindowsVista},
                                           VersionRow{"Windows7", kWindows7},
                                           VersionRow{"Windows8", kWindows8}),
                         RowName());

class BootIniVersionTest : public DeployTest, public ::testing::WithParamInterface<VersionRow> {};

// boot.ini route: the existing file is kept as boot.bak, then rewritten. The new file has timeout
// 5, default C:\grldr, the original operating-system line and an appended loader entry carrying
// the product name.
TEST_P(BootIniVersionTest, EditsBootIniAfterKeepingItAsBootBak) {
  const std::string old_boot_ini =
      "[boot loader]\r\ntimeout=30\r\ndefault=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
      "[operating systems]\r\nmulti(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n";
  sim::SetWindowsVersion(GetParam().value);
  sim::PutFile("C:\\boot.ini", old_boot_ini);
  // boot.ini starts hidden, system and read-only. Only the archive attribute is left afterwards,
  // so the deploy must have cleared the others to write the file.
  platform::FileSetAttributes("C:\\boot.ini",
                              platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly);
  DeployAndReboot();

  EXPECT_EQ(FileOnPc("C:\\boot.bak"), old_boot_ini);
  EXPECT_EQ(platform::FileGetAttributes("C:\\boot.ini"), platform::kAttrArchive);
  EXPECT_EQ(FileOnPc("C:\\boot.ini"),
            "[boot loader]\r\ntimeout=5\r\ndefault=C:\\grldr\r\n[operating systems]\r\n"
            "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Windows XP\" /fastdetect\r\n"
            "C:\\grldr=\"" +
                Gbk("澜石一键重装系统") + "\"\r\n");
  // This route writes no grldr.mbr, runs no program and copies no forwarder.
  EXPECT_EQ(FileOnPc("C:\\grldr.mbr"), "<missing>");
  EXPECT_TRUE(sim::ProgramRuns().empty());
  EXPECT_EQ(FileOnPc(std::string(kProgramFolder) + "\\bcdedit.exe"), "<missing>");
}

// The rows expected to take the boot.ini route: 2000, XP and 2003, and also 8.1 and 10.
INSTANTIATE_TEST_SUITE_P(Versions, BootIniVersionTest,
                         ::testing::Values(VersionRow{"Windows2000", kWindows2000},
                                           VersionRow{"WindowsXp", kWindowsXp},
                                           VersionRow{"Windows2003", kWindows2003},
                                           VersionRow{"Windows81", kWindows81},
                                           VersionRow{"Windows10", kWindows10}),
                         RowName());

// With no boot.ini there is nothing to back up, so boot.bak stays absent. The new file holds only
// the loader entry under [operating systems].
TEST_F(BootChainTest, MissingBootIniBecomesOneWithOnlyTheLoaderEntry) {
  sim::SetWindowsVersion(kWindowsXp);
  DeployAndReboot();
  EXPECT_EQ(FileOnPc("C:\\boot.bak"), "<missing>");
  EXPECT_EQ(FileOnPc("C:\\boot.ini"),
            "[boot loader]\r\ntimeout=5\r\ndefault=C:\\grldr\r\n[operating systems]\r\nC:\\grldr=\"" +
                Gbk("澜石一键重装系统") + "\"\r\n");
}

// At each editor command the hook records the restart count and the current ghostwj.bat. Six zeros
// show the restart is asked for only after the last command. The first snapshot equalling the
// final file shows ghostwj.bat was complete before any command ran.
TEST_F(BootChainTest, RestartIsRequestedOnceAfterEverythingWasWritten) {
  std::vector<int> restarts_seen;
  std::vector<std::string> ghost_commands_seen;
  sim::OnProgramRun([&](const sim::ProgramRun&) {
    restarts_seen.push_back(sim::RestartRequests());
    ghost_commands_seen.push_back(FileOnPc("C:\\ghostwj.bat"));
  });
  DeployAndReboot();
  EXPECT_EQ(restarts_seen, std::vector<int>(6, 0));
  EXPECT_EQ(ghost_commands_seen[0], FileOnPc("C:\\ghostwj.bat"));
  EXPECT_NE(ghost_commands_seen[0], "<missing>");
  EXPECT_EQ(sim::RestartRequests(), 1);
  // The restart also comes with the shutdown privilege enabled.
  EXPECT_TRUE(sim::ShutdownPrivilegeEnabled());
}

using LockedFileRow = NamedValue<const char*>;

class LockedBootFileTest : public DeployTest, public ::testing::WithParamInterface<LockedFileRow> {};

// Each row locks one of the four files written before the boot entry, after giving it old content.
// A failure on any one of them means no editor command runs, no restart is requested and exactly
// one message is shown.
TEST_P(LockedBootFileTest, MeansNoBootEntry) {
  const char* locked = GetParam().value;
  sim::PutFile(locked, "old");
  sim::SetFileLocked(locked, true);
  DeploySystemBackup();
  EXPECT_TRUE(sim::ProgramRuns().empty());
  EXPECT_EQ(sim::RestartRequests(), 0);
  EXPECT_EQ(MessageBoxTexts(), std::vector<std::string>{"引导文件写入失败，未添加启动项。"});
}

// The four files, in the order of the rows: grldr, rdos.ima, grldr.mbr and ghostwj.bat.
INSTANTIATE_TEST_SUITE_P(Files, LockedBootFileTest,
                         ::testing::Values(LockedFileRow{"Grldr", "C:\\grldr"},
                                           LockedFileRow{"RdosIma", "C:\\rdos.ima"},
                                           LockedFileRow{"GrldrMbr", "C:\\grldr.mbr"},
                                           LockedFileRow{"GhostwjBat", "C:\\ghostwj.bat"}),
                         RowName());

// On the boot.ini route a locked grldr stops the deploy before boot.ini is backed up or edited.
// boot.ini keeps its bytes, no boot.bak appears and no restart is requested.
TEST_F(BootChainTest, NoBootIniEditWhenTheLoaderCannotBeWritten) {
  sim::SetWindowsVersion(kWindowsXp);
  sim::PutFile("C:\\boot.ini", "[boot loader]\r\ntimeout=30\r\n");
  sim::PutFile("C:\\grldr", "old");
  sim::SetFileLocked("C:\\grldr", true);
  DeployAndReboot();
  EXPECT_EQ(FileOnPc("C:\\boot.ini"), "[boot loader]\r\ntimeout=30\r\n");
  EXPECT_EQ(FileOnPc("C:\\boot.bak"), "<missing>");
  EXPECT_EQ(sim::RestartRequests(), 0);
}

}  // namespace
