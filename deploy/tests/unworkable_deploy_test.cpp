// Hostile and unlucky PCs: a deploy that cannot work is refused before it writes anything, or
// stops before the boot entry, and never asks for a restart; one that can work still does.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/platform/drives.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

// The only application any program run may name. The loop at the end of the test checks every run
// against it.
constexpr char kSystemCmd[] = "C:\\Windows\\system32\\cmd.exe";
constexpr char kProgramBcdedit[] = "C:\\Program Files\\lanshi\\bcdedit.exe";
// The expected text of C:\ghostwj.bat after a reinstall; Observed reads that file into
// ghost_command.
constexpr char kReinstallLine[] =
    "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\win7.gho:1,dst=1:1 -fx -sure -rb";
// The boot.ini planted for the XP route. A later deploy must keep exactly this text in boot.bak.
constexpr char kOldBootIni[] = "[boot loader]\r\ntimeout=30\r\n[operating systems]\r\nmulti(0)=\"XP\"\r\n";
// Four cases expect this same refusal when drive D cannot be resolved.
constexpr char kUnreadableD[] = "无法识别D盘所在的磁盘和分区，已取消本次操作。";

using Writes = std::map<std::string, int>;

// What a deploy left behind.
struct Outcome {
  // Counting per path lets a repeated write show as 2, and any extra or missing path fails the map
  // comparison.
  Writes writes;  // successful writes by path
  // The text of C:\ghostwj.bat, compared with what FileOnPc gives; Refused expects "<missing>"
  // because no file was written.
  std::string ghost_command;
  bool boot_entry = false;  // the six boot-configuration commands ran, or boot.ini names grldr
  int restarts = 0;
  // Message box texts in the order shown. This is empty when the deploy went through without a
  // word.
  std::vector<std::string> messages;
};

// One table row: arrange prepares the simulated PC, deploy runs the action, and expected is
// compared field by field.
struct Case {
  const char* name;
  std::function<void()> arrange;
  std::function<void()> deploy;
  Outcome expected;
};

// The writes of one whole deploy on the Boot Configuration Data route.
const Writes kBcdDeployWrites = {{"C:\\rdos.ima", 1},  {"C:\\grldr", 1},       {"C:\\menu.lst", 1},
                                 {"C:\\grldr.mbr", 1}, {"C:\\ghostwj.bat", 1}, {kProgramBcdedit, 1}};

// A refusal leaves nothing written, no boot entry and no restart, only the one message.
Outcome Refused(const char* message) {
  return {{}, "<missing>", false, 0, {message}};
}

// The boot files and the command are written, but bcdedit.exe beside the program could not be:
// no boot entry, no restart.
Outcome BcdeditNotWritten() {
  // This is the same as kBcdDeployWrites without kProgramBcdedit, while the reinstall command is
  // still written.
  return {{{"C:\\rdos.ima", 1},
           {"C:\\grldr", 1},
           {"C:\\menu.lst", 1},
           {"C:\\grldr.mbr", 1},
           {"C:\\ghostwj.bat", 1}},
          kReinstallLine,
          false,
          0,
          {"无法写入程序目录中的 bcdedit.exe，未添加启动项，不会重启。"}};
}

Outcome Observed() {
  Outcome outcome;
  for (const std::string& path : sim::FileWrites()) ++outcome.writes[path];
  outcome.ghost_command = FileOnPc("C:\\ghostwj.bat");
  // On the BCD route, the entry counts as added only if exactly six programs ran. On the boot.ini
  // route, it counts if the file names the loader.
  outcome.boot_entry =
      sim::ProgramRuns().size() == 6 || FileOnPc("C:\\boot.ini").find("C:\\grldr=") != std::string::npos;
  outcome.restarts = sim::RestartRequests();
  outcome.messages = MessageBoxTexts();
  return outcome;
}

// Wraps the deploy call so the table can name a plain function.
void Reinstall() {
  DeployAndReboot();
}

void Restore(const char* path) {
  DeploySystemRestore(path);
}

// An XP system with an existing boot.ini makes the deploy edit boot.ini instead of running
// bcdedit.
void OnBootIniRoute() {
  sim::SetWindowsVersion(kWindowsXp);
  sim::PutFile("C:\\boot.ini", kOldBootIni);
}

// Both branches make a later write to path fail, one through a lock held in the simulation and one
// through the read-only attribute.
void PlantFile(const std::string& path, bool locked) {
  sim::PutFile(path, "planted");
  if (locked) {
    sim::SetFileLocked(path, true);
  } else {
    platform::FileSetAttributes(path, platform::kAttrReadOnly);
  }
}

const Case kCases[] = {
    {"two deploys on the boot.ini route",
     OnBootIniRoute,
     [] {
       // Expected: two writes of each boot file, boot.bak made only once, boot.ini written three
       // times per deploy, and two restarts.
       DeployAndReboot();
       DeployAndReboot();
     },
     {{{"C:\\rdos.ima", 2},
       {"C:\\grldr", 2},
       {"C:\\menu.lst", 2},
       {"C:\\ghostwj.bat", 2},
       {"C:\\boot.bak", 1},
       {"C:\\boot.ini", 6}},
      kReinstallLine,
      true,
      2,
      {}}},
    {"System folder on another drive than the Windows folder",
     [] {
       sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20, "NTFS", 0, 3);
       // cmd.exe exists in the moved System folder, yet the deploy is still refused because the
       // drives differ.
       sim::SetSpecialFolder(10, "E:\\Windows\\system32\\");
       sim::PutFile("E:\\Windows\\system32\\cmd.exe", "");
     },
     Reinstall, Refused("Windows 文件夹与系统文件夹不在同一个盘上，无法部署。")},
    {"Windows folder on another drive than the System folder",
     [] { sim::SetSpecialFolder(9, "D:\\Windows\\"); }, [] { DeploySystemBackup(); },
     Refused("Windows 文件夹与系统文件夹不在同一个盘上，无法部署。")},
    {"System folder unknown", [] { sim::SetSpecialFolder(10, ""); }, Reinstall,
     Refused("Windows 文件夹与系统文件夹不在同一个盘上，无法部署。")},
    {"key changed by an event during the deploy",
     [] { headless::At(headless::Now(), [] { State().selected_key = "..\\..\\x & format c:"; }); },
     Reinstall,
     {kBcdDeployWrites, kReinstallLine, true, 1, {}}},
    {"data drive numbers unreadable", [] { sim::SetVolumeUnqueryable('D', true); }, Reinstall,
     Refused(kUnreadableD)},
    {"system drive numbers unreadable", [] { sim::SetVolumeUnqueryable('C', true); }, Reinstall,
     Refused("无法识别C盘所在的磁盘和分区，已取消本次操作。")},
    {"system drive unreadable for a backup", [] { sim::SetVolumeUnqueryable('C', true); },
     [] { DeploySystemBackup(); }, Refused("无法识别C盘所在的磁盘和分区，已取消本次操作。")},
    {"data drive unreadable for a backup", [] { sim::SetVolumeUnqueryable('D', true); },
     [] { DeploySystemBackup(); }, Refused(kUnreadableD)},
    {"data folder on a volume that is no partition (number 0)",
     [] {
       sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20, "NTFS", 0, 0);
       // The data folder is moved onto the new E drive, so E is the drive the deploy must resolve.
       State().data_dir = "E:\\dmrv";
     },
     Reinstall, Refused("无法识别E盘所在的磁盘和分区，已取消本次操作。")},
    {"restore from a drive that is not there", [] {}, [] { Restore("Q:\\images\\old.gho"); },
     Refused("找不到镜像文件，请检查路径，已取消本次操作。")},
    {"restore from an unreadable data drive",
     [] {
       // The image exists, so the refusal must come from drive D and not from the file-not-found
       // check in the earlier row.
       sim::PutFile("D:\\dmrv\\8888.gho", "image");
       sim::SetVolumeUnqueryable('D', true);
     },
     [] { Restore("D:\\dmrv\\8888.gho"); }, Refused(kUnreadableD)},
    {"restore onto an unreadable system drive",
     [] {
       // The image exists here too, so only the unreadable C drive can cause the refusal.
       sim::PutFile("D:\\dmrv\\8888.gho", "image");
       sim::SetVolumeUnqueryable('C', true);
     },
     [] { Restore("D:\\dmrv\\8888.gho"); }, Refused("无法识别C盘所在的磁盘和分区，已取消本次操作。")},
    {"restore from a network path", [] {}, [] { Restore("\\\\server\\share\\x.gho"); },
     Refused("镜像路径须是本机磁盘上的完整路径（如 D:\\dmrv\\8888.gho），已取消本次操作。")},
    {"restore from a bare file name", [] {}, [] { Restore("x.gho"); },
     Refused("镜像路径须是本机磁盘上的完整路径（如 D:\\dmrv\\8888.gho），已取消本次操作。")},
    {"restore from a path relative to a drive", [] {}, [] { Restore("D:x.gho"); },
     Refused("镜像路径须是本机磁盘上的完整路径（如 D:\\dmrv\\8888.gho），已取消本次操作。")},
    {"restore from a drive root alone", [] {}, [] { Restore("D:\\"); },
     Refused("镜像路径须是本机磁盘上的完整路径（如 D:\\dmrv\\8888.gho），已取消本次操作。")},
    {"restore from a path with a blank", [] {}, [] { Restore("D:\\a b.gho"); },
     Refused("镜像路径中不能有空格，已取消本次操作。")},
    {"restore from a path with a tab", [] {}, [] { Restore("D:\\a\tb.gho"); },
     Refused("镜像路径中不能有空格，已取消本次操作。")},
    {"restore from a path with a percent sign", [] {}, [] { Restore("D:\\%PATH%.gho"); },
     Refused("镜像路径中不能有 % 号，已取消本次操作。")},
    {"locked bcdedit.exe beside the program", [] { PlantFile(kProgramBcdedit, true); }, Reinstall,
     BcdeditNotWritten()},
    {"read-only bcdedit.exe beside the program", [] { PlantFile(kProgramBcdedit, false); }, Reinstall,
     BcdeditNotWritten()},
    {"bcdedit.com beside the program",
     [] { sim::PutFile("C:\\Program Files\\lanshi\\bcdedit.com", "planted"); }, Reinstall,
     Refused("程序目录中有 bcdedit.com，它会代替 bcdedit.exe 运行，无法部署。")},
    {"bcdedit.com beside the program on the boot.ini route",
     [] {
       // On the boot.ini route, bcdedit is not needed, so a planted bcdedit.com does not stop the
       // deploy: boot.ini is written three times and one restart follows.
       OnBootIniRoute();
       sim::PutFile("C:\\Program Files\\lanshi\\bcdedit.com", "planted");
     },
     Reinstall,
     {{{"C:\\rdos.ima", 1},
       {"C:\\grldr", 1},
       {"C:\\menu.lst", 1},
       {"C:\\ghostwj.bat", 1},
       {"C:\\boot.bak", 1},
       {"C:\\boot.ini", 3}},
      kReinstallLine,
      true,
      1,
      {}}},
    {"Windows refuses the reinstall's restart",
     sim::RefuseRestarts,
     Reinstall,
     {kBcdDeployWrites,
      kReinstallLine,
      true,
      0,
      {"电脑未能重新启动。重装已部署，下次重启电脑时将自动重装系统。"}}},
    {"Windows refuses the backup's restart",
     sim::RefuseRestarts,
     [] { DeploySystemBackup(); },
     {kBcdDeployWrites,
      "ghost.exe -nousb -clone,mode=pdump,src=1:1,dst=1:2\\dmrv\\8888.gho -sure -fro -rb -z",
      true,
      0,
      {"电脑未能重新启动。系统备份已部署，下次重启电脑时将自动备份系统。"}}},
    {"Windows refuses the restore's restart",
     [] {
       // With restarts refused, the full set of writes and the boot entry are still expected, with
       // zero restarts and a notice.
       sim::RefuseRestarts();
       sim::PutFile("D:\\dmrv\\8888.gho", "image");
     },
     [] { Restore("D:\\dmrv\\8888.gho"); },
     {kBcdDeployWrites,
      "ghost.exe -clone,mode=pload,src=1:2\\dmrv\\8888.gho:1,dst=1:1 -fx -sure -rb",
      true,
      0,
      {"电脑未能重新启动。系统还原已部署，下次重启电脑时将自动还原系统。"}}},
    {"cmd.exe beside the program",
     [] { sim::PutFile("C:\\Program Files\\lanshi\\cmd.exe", "planted"); },
     Reinstall,
     {kBcdDeployWrites, kReinstallLine, true, 1, {}}},
};

class UnworkableDeployCaseTest : public DeployTest, public ::testing::WithParamInterface<Case> {};

TEST_P(UnworkableDeployCaseTest, WritesAddsAndRestartsOnlyWhatCanWork) {
  // Each row runs on a fresh fixture, so no simulated state carries over between rows.
  const Case& c = GetParam();
  c.arrange();
  c.deploy();
  const Outcome seen = Observed();
  // The fields are compared one by one, so a failure names the part of the outcome that differs.
  EXPECT_EQ(seen.writes, c.expected.writes);
  EXPECT_EQ(seen.ghost_command, c.expected.ghost_command);
  EXPECT_EQ(seen.boot_entry, c.expected.boot_entry);
  EXPECT_EQ(seen.restarts, c.expected.restarts);
  EXPECT_EQ(seen.messages, c.expected.messages);
  // Whatever the case, no program runs but the System folder's command interpreter.
  for (const sim::ProgramRun& run : sim::ProgramRuns()) EXPECT_EQ(run.application, kSystemCmd);
}

// Each row in kCases becomes its own test, named by RowName.
INSTANTIATE_TEST_SUITE_P(Cases, UnworkableDeployCaseTest, ::testing::ValuesIn(kCases), RowName());

class UnworkableDeployTest : public DeployTest {};

TEST_F(UnworkableDeployTest, SecondDeployOnTheBootIniRouteKeepsTheFirstBackupAndOneLoaderLine) {
  OnBootIniRoute();
  DeployAndReboot();
  // The boot.ini text after the first deploy; the backup deploy must leave it unchanged.
  const std::string edited = FileOnPc("C:\\boot.ini");
  DeploySystemBackup();
  // The backup still holds the pre-deploy boot.ini, not the first deploy's edited one.
  EXPECT_EQ(FileOnPc("C:\\boot.bak"), kOldBootIni);
  EXPECT_EQ(FileOnPc("C:\\boot.ini"), edited);
  // find and rfind agree only if the loader line appears at most once. They also agree when it is
  // absent, since both then return npos.
  EXPECT_EQ(edited.find("C:\\grldr="), edited.rfind("C:\\grldr="));
}

}  // namespace
