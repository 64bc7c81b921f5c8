#include "deploy/deploy_sequence.h"

#include <functional>
#include <string>
#include <string_view>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/power.h"
#include "common/text/encoding.h"
#include "deploy/boot_entry.h"
#include "deploy/boot_files.h"
#include "deploy/drive_numbers.h"
#include "deploy/ghost_command.h"
#include "deploy/input_checks.h"
#include "deploy/os_version_code.h"

namespace {

constexpr char kNoBootChainText[] = "本程序未附带系统引导文件，无法部署。";
constexpr char kFoldersApartText[] = "Windows 文件夹与系统文件夹不在同一个盘上，无法部署。";
constexpr char kBcdeditShadowedText[] = "程序目录中有 bcdedit.com，它会代替 bcdedit.exe 运行，无法部署。";
constexpr char kBadImageKeyText[] = "系统镜像名称无效，已取消本次操作。";
constexpr char kPathCommandCharacterText[] =
    "镜像路径中含有不允许的字符（& | < > ^ 或换行），已取消本次操作。";
constexpr char kPathNotOnADriveText[] =
    "镜像路径须是本机磁盘上的完整路径（如 D:\\dmrv\\8888.gho），已取消本次操作。";
constexpr char kPathBlankText[] = "镜像路径中不能有空格，已取消本次操作。";
constexpr char kPathPercentText[] = "镜像路径中不能有 % 号，已取消本次操作。";
constexpr char kPathCommaText[] = "镜像路径中不能有逗号，已取消本次操作。";
constexpr char kPathNotAsciiText[] = "镜像路径中不能有中文或其他全角字符，已取消本次操作。";
constexpr char kImageOnSystemDriveText[] = "镜像文件在要被还原覆盖的系统盘上，无法还原，已取消本次操作。";
constexpr char kNoSuchImageText[] = "找不到镜像文件，请检查路径，已取消本次操作。";
constexpr char kImageIsAFolderText[] = "镜像路径是一个文件夹，请选择 .gho 镜像文件，已取消本次操作。";
constexpr char kWriteFailedText[] = "引导文件写入失败，未添加启动项。";
constexpr char kBcdeditWriteFailedText[] = "无法写入程序目录中的 bcdedit.exe，未添加启动项，不会重启。";
constexpr char kBcdeditFailedText[] = "bcdedit 命令执行失败，未添加启动项，不会重启。";
constexpr char kBcdeditEntryLeftText[] =
    "bcdedit 命令执行失败，不会重启。已设为下次启动的启动项未能删除，下次重启电脑时仍会自动执行本次操作。";
constexpr char kBootIniNotBackedUpText[] = "无法备份 boot.ini，未修改启动项，不会重启。";
constexpr char kBootIniNotWrittenText[] = "无法修改 boot.ini，未添加启动项，不会重启。";

// The restart refused: what the boot entry that is in place will do at the next restart.
constexpr char kReinstallArmedText[] = "电脑未能重新启动。重装已部署，下次重启电脑时将自动重装系统。";
constexpr char kBackupArmedText[] = "电脑未能重新启动。系统备份已部署，下次重启电脑时将自动备份系统。";
constexpr char kRestoreArmedText[] = "电脑未能重新启动。系统还原已部署，下次重启电脑时将自动还原系统。";

// What the last boot entry this run added will run at the next restart.
const char* ArmedText() {
  const char* armed = State().armed_restart_text;
  return armed != nullptr ? armed : kReinstallArmedText;
}

// Marks a deploy as running for as long as it lives.
class RunningDeploy {
 public:
  RunningDeploy() { State().deploy_running = true; }
  ~RunningDeploy() { State().deploy_running = false; }
  RunningDeploy(const RunningDeploy&) = delete;
  RunningDeploy& operator=(const RunningDeploy&) = delete;
};

// The message that refuses any deploy on this PC, or nothing.
std::string_view PcRefusal() {
  if (!BootChainAvailable()) return kNoBootChainText;
  if (!SystemFoldersOnOneDrive()) return kFoldersApartText;
  if (UsesBootConfigurationData(OsVersionCode()) && BcdeditIsShadowed()) return kBcdeditShadowedText;
  return "";
}

std::string UnreadableDriveText(const std::string& drive) {
  return Gbk("无法识别") + drive + Gbk("盘所在的磁盘和分区，已取消本次操作。");
}

// The message for a boot entry that was not added, or nothing.
std::string_view BootEntryFaultText(BootEntryFault fault) {
  switch (fault) {
    case BootEntryFault::kNone: return "";
    case BootEntryFault::kEditorNotWritten: return kBcdeditWriteFailedText;
    case BootEntryFault::kEditorCommandFailed: return kBcdeditFailedText;
    case BootEntryFault::kEntryLeftArmed: return kBcdeditEntryLeftText;
    case BootEntryFault::kBootIniNotBackedUp: return kBootIniNotBackedUpText;
    case BootEntryFault::kBootIniNotWritten: return kBootIniNotWrittenText;
  }
  return "";
}

// Writes the boot chain and the command (both are tried), adds the boot entry and asks for the
// restart. A failed write stops before the boot entry, a failed entry before the restart, each
// with a message. True when the boot entry is in place, also when a failed entry could not be
// taken out again.
bool WriteAndRestart(const std::string& command, const char* armed) {
  const bool boot_files_written = WriteBootFiles();
  if (!platform::FileWriteBytes(SystemDriveRoot() + "ghostwj.bat", command) || !boot_files_written) {
    gui::ShowMessageBox(Gbk(kWriteFailedText));
    return false;
  }
  const BootEntryFault fault = AddBootEntry();
  if (fault != BootEntryFault::kNone) {
    gui::ShowMessageBox(Gbk(BootEntryFaultText(fault)));
    return fault == BootEntryFault::kEntryLeftArmed;
  }
  State().armed_restart_text = armed;
  RebootNow();
  return true;
}

// The steps every deploy shares. input_refusal is the message that refuses the deploy's input,
// or nothing. Every refusal is decided, and the command built, before anything is written or
// any pending event is dispatched, so a refused deploy writes nothing.
// armed is the message that tells what the deploy will do at the next restart when the restart
// does not come. True when the deploy put its boot entry in place.
bool RunDeploy(std::string_view input_refusal, const std::function<GhostCommand()>& build_command,
               const char* armed) {
  if (DeployRunning()) return false;
  RunningDeploy running;
  std::string_view refusal = PcRefusal();
  if (refusal.empty()) refusal = input_refusal;
  if (!refusal.empty()) {
    gui::ShowMessageBox(Gbk(refusal));
    return false;
  }
  const GhostCommand command = build_command();
  if (!command.unreadable_drive.empty()) {
    gui::ShowMessageBox(UnreadableDriveText(command.unreadable_drive));
    return false;
  }
  return WriteAndRestart(command.text, armed);
}

std::string_view RestorePathFaultText(RestorePathFault fault) {
  switch (fault) {
    case RestorePathFault::kNone: return "";
    case RestorePathFault::kCommandCharacter: return kPathCommandCharacterText;
    case RestorePathFault::kNotOnADrive: return kPathNotOnADriveText;
    case RestorePathFault::kBlank: return kPathBlankText;
    case RestorePathFault::kPercent: return kPathPercentText;
    case RestorePathFault::kComma: return kPathCommaText;
    case RestorePathFault::kNotAscii: return kPathNotAsciiText;
    case RestorePathFault::kOnSystemDrive: return kImageOnSystemDriveText;
    case RestorePathFault::kNoSuchFile: return kNoSuchImageText;
    case RestorePathFault::kFolder: return kImageIsAFolderText;
  }
  return "";
}

std::string_view RestorePathRefusal(const std::string& image_path) {
  const RestorePathFault fault = FindRestorePathFault(image_path);
  return RestorePathFaultText(fault == RestorePathFault::kNone ? FindRestoreImageFault(image_path) : fault);
}

}  // namespace

bool DeployAndReboot() {
  // Taken once: an event dispatched between the deploy's steps may change the program state.
  const std::string image_key = State().selected_key;
  const std::string data_dir = State().data_dir;
  return RunDeploy(
      IsPlainFileName(image_key) ? "" : kBadImageKeyText,
      [&] { return BuildReinstallCommand(data_dir, image_key); }, kReinstallArmedText);
}

bool DeploySystemBackup() {
  const std::string data_dir = State().data_dir;
  return RunDeploy(
      "", [&] { return BuildSystemBackupCommand(data_dir); }, kBackupArmedText);
}

bool DeploySystemRestore(const std::string& image_path) {
  return RunDeploy(
      RestorePathRefusal(image_path), [&image_path] { return BuildSystemRestoreCommand(image_path); },
      kRestoreArmedText);
}

bool DeployRunning() {
  return State().deploy_running;
}

void RebootNow() {
  platform::EnableShutdownPrivilege();
  if (!platform::RequestRestart()) gui::ShowMessageBox(Gbk(ArmedText()));
}

void ReportRefusedRestart() {
  if (!platform::RestartUnderWay()) return;
  platform::RestartRefused();
  gui::ShowMessageBox(Gbk(ArmedText()));
}
