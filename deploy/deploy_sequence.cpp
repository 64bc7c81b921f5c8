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

namespace {

constexpr char kNoBootChainText[] = "本程序未附带系统引导文件，无法部署。";
constexpr char kBadImageKeyText[] = "系统镜像名称无效，已取消本次操作。";
constexpr char kBadImagePathText[] = "镜像路径中含有不允许的字符（& | < > ^ 或换行），已取消本次操作。";
constexpr char kWriteFailedText[] = "引导文件写入失败，未添加启动项。";

bool deploy_running = false;

// Marks a deploy as running for as long as it lives.
class RunningDeploy {
 public:
  RunningDeploy() { deploy_running = true; }
  ~RunningDeploy() { deploy_running = false; }
  RunningDeploy(const RunningDeploy&) = delete;
  RunningDeploy& operator=(const RunningDeploy&) = delete;
};

// The steps every deploy shares. refusal is the message that refuses the deploy's input, or
// nothing; the command line is built after the boot files are written.
void RunDeploy(std::string_view refusal, const std::function<std::string()>& build_command) {
  if (deploy_running) return;
  RunningDeploy running;
  if (!BootChainAvailable()) {
    ShowMessageBox(Gbk(kNoBootChainText));
    return;
  }
  if (!refusal.empty()) {
    ShowMessageBox(Gbk(refusal));
    return;
  }
  const bool boot_files_written = WriteBootFiles();
  if (!FileWriteBytes(SystemDriveRoot() + "ghostwj.bat", build_command()) || !boot_files_written) {
    ShowMessageBox(Gbk(kWriteFailedText));
    return;
  }
  AddBootEntry();
  RebootNow();
}

}  // namespace

void DeployAndReboot() {
  RunDeploy(IsPlainFileName(State().selected_key) ? "" : kBadImageKeyText, BuildReinstallCommand);
}

void DeploySystemBackup() {
  RunDeploy("", BuildSystemBackupCommand);
}

void DeploySystemRestore(const std::string& image_path) {
  RunDeploy(IsSafeCommandPath(image_path) ? "" : kBadImagePathText,
            [&image_path] { return BuildSystemRestoreCommand(image_path); });
}

void RebootNow() {
  EnableShutdownPrivilege();
  RequestRestart();
}
