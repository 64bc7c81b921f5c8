#include "deploy/restart_countdown_window.h"

#include <cstdint>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "deploy/deploy_sequence.h"

namespace {

constexpr char kTimer[] = "时钟1";
constexpr char kInstallNowButton[] = "按钮1";
constexpr char kCancelButton[] = "按钮2";
constexpr std::int32_t kCountdownSeconds = 30;
// 标签1's notice: three lines, the word 界面 split across the first line break.
constexpr char kNotice[] =
    "一键重装系统已部署完成，系统重启后马上进入自动重装界\r\n\r\n面。点击 “取消” 按钮将会撤销本次重装任务。";

// Set once a deploy from this opening has put its boot entry in place: cancelling cannot undo
// it. Window thread only.
bool boot_entry_in_place = false;

void SetTimerPeriod(std::int64_t period_ms) {
  WriteControlProperty(kRestartCountdownWindow, kTimer, Prop::kTimerPeriod, period_ms);
}

void SetButtonDisabled(const char* button, bool disabled) {
  WriteControlProperty(kRestartCountdownWindow, button, Prop::kDisabled, std::int64_t{disabled ? 1 : 0});
}

// The count stops for good. While the deploy runs neither button takes a click; afterwards
// "立即重装" may deploy again, and "取消" comes back only when nothing was put in place.
void RunCountdownDeploy() {
  if (DeployRunning()) return;
  SetTimerPeriod(kTimerStopped);
  SetButtonDisabled(kInstallNowButton, true);
  SetButtonDisabled(kCancelButton, true);
  boot_entry_in_place = DeployAndReboot() || boot_entry_in_place;
  SetButtonDisabled(kInstallNowButton, false);
  SetButtonDisabled(kCancelButton, boot_entry_in_place);
}

// What "取消" and the frame's close share: refused (false) once the deploy has begun; otherwise
// the count stops.
bool StopForCancel() {
  if (DeployRunning() || boot_entry_in_place) return false;
  SetTimerPeriod(kTimerStopped);
  return true;
}

void ShowStartPage() {
  WriteControlProperty("MainWindow", "选择夹EX1", Prop::kPage, std::int64_t{1});
}

}  // namespace

void OnRestartWindowCreated() {
  WriteControlProperty(kRestartCountdownWindow, "标签1", Prop::kCaption, Gbk(kNotice));
  boot_entry_in_place = false;
  State().restart_countdown = kCountdownSeconds;
  SetTimerPeriod(1000);
}

void OnCountdownTick() {
  // A tick that fell due while the deploy dispatched events.
  if (DeployRunning()) return;
  std::int32_t& seconds_left = State().restart_countdown;
  WriteControlProperty(kRestartCountdownWindow, kInstallNowButton, Prop::kCaption,
                       Gbk("立即重装") + ToText(seconds_left) + "S");
  if (seconds_left == 0) RunCountdownDeploy();
  seconds_left -= 1;
}

void OnInstallNowClicked() {
  RunCountdownDeploy();
}

void OnCancelReinstallClicked() {
  if (!StopForCancel()) return;
  UnloadWindow(kRestartCountdownWindow);
  ShowStartPage();
}

bool OnCountdownCloseRequested() {
  if (!StopForCancel()) return false;
  ShowStartPage();
  return true;
}
