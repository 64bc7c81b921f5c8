#include "deploy/restart_countdown_window.h"

#include <cstdint>

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "deploy/deploy_sequence.h"

namespace {

constexpr char kTimer[] = "时钟1";
constexpr std::int32_t kCountdownSeconds = 30;
// 标签1's notice: three lines, the word 界面 split across the first line break.
constexpr char kNotice[] =
    "一键重装系统已部署完成，系统重启后马上进入自动重装界\r\n\r\n面。点击 “取消” 按钮将会撤销本次重装任务。";

void SetTimerPeriod(std::int64_t period_ms) {
  WriteControlProperty(kRestartCountdownWindow, kTimer, Prop::kTimerPeriod, period_ms);
}

}  // namespace

void OnRestartWindowCreated() {
  WriteControlProperty(kRestartCountdownWindow, "标签1", Prop::kCaption, Gbk(kNotice));
  State().restart_countdown = kCountdownSeconds;
  SetTimerPeriod(1000);
}

void OnCountdownTick() {
  std::int32_t& seconds_left = State().restart_countdown;
  WriteControlProperty(kRestartCountdownWindow, "按钮1", Prop::kCaption,
                       Gbk("立即重装") + ToText(seconds_left) + "S");
  if (seconds_left == 0) DeployAndReboot();
  seconds_left -= 1;
}

void OnInstallNowClicked() {
  DeployAndReboot();
}

void OnCancelReinstallClicked() {
  SetTimerPeriod(0);
  UnloadWindow(kRestartCountdownWindow);
  WriteControlProperty("MainWindow", "选择夹EX1", Prop::kPage, std::int64_t{1});
}
