#include "deploy/restart_countdown_window.h"

#include <cstdint>

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "deploy/deploy_sequence.h"
#include "layout_names/MainWindow.h"
#include "layout_names/RestartCountdownWindow.h"

namespace {

constexpr std::int32_t kCountdownSeconds = 30;
// 标签1's notice: three lines, the word 界面 split across the first line break.
constexpr char kNotice[] =
    "一键重装系统已部署完成，系统重启后马上进入自动重装界\r\n\r\n面。点击 “取消” 按钮将会撤销本次重装任务。";

// Set once a deploy from this opening has put its boot entry in place: cancelling cannot undo
// it. Window thread only.
bool boot_entry_in_place = false;

void SetTimerPeriod(std::int64_t period_ms) {
  gui::WriteControlProperty(restart_countdown_window::kWindow, restart_countdown_window::kCountdownTimer,
                            gui::Prop::kTimerPeriod, period_ms);
}

void SetButtonDisabled(const char* button, bool disabled) {
  gui::WriteControlProperty(restart_countdown_window::kWindow, button, gui::Prop::kDisabled,
                            std::int64_t{disabled ? 1 : 0});
}

// The count stops for good. While the deploy runs neither button takes a click; afterwards
// "立即重装" may deploy again, and "取消" comes back only when nothing was put in place.
void RunCountdownDeploy() {
  if (DeployRunning()) return;
  SetTimerPeriod(gui::kTimerStopped);
  SetButtonDisabled(restart_countdown_window::kInstallNowButton, true);
  SetButtonDisabled(restart_countdown_window::kCancelButton, true);
  boot_entry_in_place = DeployAndReboot() || boot_entry_in_place;
  SetButtonDisabled(restart_countdown_window::kInstallNowButton, false);
  SetButtonDisabled(restart_countdown_window::kCancelButton, boot_entry_in_place);
}

// What "取消" and the frame's close share: refused (false) once the deploy has begun; otherwise
// the count stops.
bool StopForCancel() {
  if (DeployRunning() || boot_entry_in_place) return false;
  SetTimerPeriod(gui::kTimerStopped);
  return true;
}

void ShowStartPage() {
  ShowPage(main_window::kStartPage);
}

}  // namespace

void OnRestartWindowCreated() {
  gui::WriteControlProperty(restart_countdown_window::kWindow, restart_countdown_window::kNoticeLabel,
                            gui::Prop::kCaption, Gbk(kNotice));
  boot_entry_in_place = false;
  State().restart_countdown = kCountdownSeconds;
  SetTimerPeriod(1000);
}

void OnCountdownTick() {
  // A tick that fell due while the deploy dispatched events.
  if (DeployRunning()) return;
  std::int32_t& seconds_left = State().restart_countdown;
  gui::WriteControlProperty(restart_countdown_window::kWindow, restart_countdown_window::kInstallNowButton,
                            gui::Prop::kCaption, Gbk("立即重装") + ToText(seconds_left) + "S");
  if (seconds_left == 0) RunCountdownDeploy();
  seconds_left -= 1;
}

void OnInstallNowClicked() {
  RunCountdownDeploy();
}

void OnCancelReinstallClicked() {
  if (!StopForCancel()) return;
  gui::UnloadWindow(restart_countdown_window::kWindow);
  ShowStartPage();
}

bool OnCountdownCloseRequested() {
  if (!StopForCancel()) return false;
  ShowStartPage();
  return true;
}
