#include "catalogue/image_download.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "app/state/main_window_pages.h"
#include "app/state/program_state.h"
#include "catalogue/download_watch.h"
#include "catalogue/image_check.h"
#include "catalogue/image_keys.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "common/wait_pumping.h"
#include "engine_binding/download_engine.h"
#include "layout_names/MainWindow.h"
#include "layout_names/RestartCountdownWindow.h"

namespace {

constexpr int kButtonColumn = 4;
constexpr std::int64_t kPollPeriodMs = 1000;

// The poll's view of the running download and how it ended; window thread only.
DownloadWatch poll_watch;
DownloadEnd poll_end = DownloadEnd::kNone;
std::string poll_error_text;

void SetCaption(const char* label, const std::string& text) {
  gui::WriteControlProperty(main_window::kWindow, label, gui::Prop::kCaption, text);
}

std::string CatalogueValue(const std::string& key, const char* name) {
  return platform::ReadIniValue(State().data_dir + "\\config.ini", key, name);
}

void ShowBalloon() {
  const std::int64_t x = gui::ReadIntProperty(main_window::kWindow, "", gui::Prop::kLeft) + 835;
  const std::int64_t y = gui::ReadIntProperty(main_window::kWindow, "", gui::Prop::kTop) + 25;
  const std::string text =
      "   " + State().product_name +
      Gbk("\r\n\r\n接下来的过程无需您的干预\r\n下载完成后会自动重启和安装\r\n您可以点击最小化到后台运行");
  gui::ShowBalloonTip(main_window::kWindow, main_window::kDownloadBalloon, gui::kNoBalloonTitle, text,
                      static_cast<int>(x), static_cast<int>(y));
}

// The download is off: the branch buttons answer again and the list offers the images.
void ReturnToImageList() {
  State().busy_state = kIdle;
  ShowPage(main_window::kImageListPage);
}

// Starts the engine's task; false (after telling the user) when there is nothing to download
// or the engine refuses.
bool StartTask(const std::string& key) {
  const std::string address = CatalogueValue(key, "http");
  if (address.empty()) {
    gui::ShowMessageBox(Gbk("获取系统下载地址失败！重启软件重试！"));
    ReturnToImageList();
    return false;
  }
  ProgramState& state = State();
  state.current_task = state.engine->CreateTask(
      address, key + ".gho", state.data_dir, DownloadEngine::kNoReferer, DownloadEngine::kNoCookies,
      DownloadEngine::kResume, DownloadEngine::kOriginOnly, DownloadEngine::kAutoRename);
  if (state.engine->StartTask(state.current_task) == 0) {
    gui::ShowSkinMessageBox(Gbk("失败。请关闭安全卫士重试"), gui::kButtonsOk, Gbk("告警 :"));
    ReturnToImageList();
    return false;
  }
  return true;
}

// Starts the poll afresh.
void StartPoll() {
  poll_watch = DownloadWatch();
  poll_end = DownloadEnd::kNone;
  poll_error_text.clear();
  gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod,
                            kPollPeriodMs);
}

// A download that ended without the image: a stalled task is stopped, the user is told what
// happened, and the same image can be chosen again; the engine goes on from what it has.
void ReportDownloadEnd() {
  if (poll_end == DownloadEnd::kStalled) State().engine->StopTask(State().current_task);
  gui::ShowSkinMessageBox(DownloadEndText(poll_end, poll_error_text), gui::kButtonsOk, Gbk("告警 :"));
  ReturnToImageList();
}

// Stops the poll when the answer shows the download's end, keeping what ended it.
void StopPollAtTheEnd(const TaskInfoOutputs& info) {
  poll_end = poll_watch.Look(info);
  if (poll_end == DownloadEnd::kNone) return;
  poll_error_text = info.error_text;
  gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadPollTimer, gui::Prop::kTimerPeriod,
                            gui::kTimerStopped);
}

// Waits while the poll runs; false when MainWindow has gone meanwhile (the program ends).
bool WaitForPollToStop() {
  while (true) {
    if (!gui::IsWindowLoaded(main_window::kWindow)) return false;
    if (gui::ReadIntProperty(main_window::kWindow, main_window::kDownloadPollTimer,
                             gui::Prop::kTimerPeriod) != kPollPeriodMs)
      return true;
    WaitPumpingMessages(100);
  }
}

// The engine's percent held to 0 to 100; a value that is no number shows as 0.
double ShownPercent(double percent) {
  return std::isnan(percent) ? 0.0 : std::clamp(percent, 0.0, 100.0);
}

// Opens the countdown once the image file has passed its check. An image that failed it has
// been deleted: the list offers it again.
void HandOverToCountdown(const std::string& key, const std::string& path) {
  if (ImageFileMatchesCatalogue(key, path)) {
    gui::LoadWindow(restart_countdown_window::kWindow, gui::kModal);
  } else if (gui::IsWindowLoaded(main_window::kWindow)) {
    ShowPage(main_window::kImageListPage);
  }
}

}  // namespace

void OnImageListButtonClicked(int row, int column) {
  if (column != kButtonColumn) return;
  const std::optional<std::string> key = ImageKeyAt(row);
  if (!key) return;
  State().selected_key = *key;
  ShowPage(main_window::kDownloadPage);
  StartImageDownload();
}

void StartImageDownload() {
  ShowBalloon();
  const std::string key = State().selected_key;
  SetCaption(main_window::kDownloadNameLabel, CatalogueValue(key, "name"));
  const std::string path = State().data_dir + "\\" + key + ".gho";
  SetCaption(main_window::kDownloadPathLabel, path);
  if (platform::FileExists(path)) {
    gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadBar, gui::Prop::kProgress,
                              std::int64_t{100});
    HandOverToCountdown(key, path);
    return;
  }
  State().busy_state = kDownloading;
  if (!StartTask(key)) return;
  StartPoll();
  if (!WaitForPollToStop()) return;
  // Stopped from outside the poll: the program is winding down.
  if (poll_end == DownloadEnd::kNone) return;
  if (poll_end != DownloadEnd::kComplete) {
    ReportDownloadEnd();
    return;
  }
  State().busy_state = kIdle;
  HandOverToCountdown(key, path);
}

void OnDownloadPollTimer() {
  TaskInfoOutputs info;
  State().engine->QueryTaskInfo(State().current_task, info);
  SetCaption(main_window::kDownloadSizeLabel, info.total_text);
  SetCaption(main_window::kDownloadSpeedLabel, info.speed_text);
  SetCaption(main_window::kDownloadedLabel, info.downloaded_text);
  const double percent = ShownPercent(info.percent);
  SetCaption(main_window::kDownloadPercentLabel, FormatNumber(percent, 2) + "%");
  gui::WriteControlProperty(main_window::kWindow, main_window::kDownloadBar, gui::Prop::kProgress,
                            static_cast<std::int64_t>(percent));
  StopPollAtTheEnd(info);
}
