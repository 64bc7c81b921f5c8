#include "catalogue/image_catalogue.h"

#include <algorithm>
#include <mutex>

#include "app/state/program_state.h"
#include "catalogue/http_request.h"
#include "catalogue/image_keys.h"
#include "catalogue/image_list_rows.h"
#include "catalogue/network_probe.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"
#include "layout_names/MainWindow.h"

namespace {

// One load at a time: a load asked for meanwhile, on either thread, is run again by the load
// that is running, so neither thread ever waits for the other.
// True when the caller runs the load; false when a running load will repeat it.
bool BeginLoadTurn(ProgramState& state) {
  std::lock_guard<std::mutex> guard(state.lock);
  if (state.catalogue_load_running) {
    state.catalogue_load_again = true;
    return false;
  }
  state.catalogue_load_running = true;
  return true;
}

// True when another load was asked for meanwhile; otherwise the turn ends.
bool RepeatLoadTurn(ProgramState& state) {
  std::lock_guard<std::mutex> guard(state.lock);
  state.catalogue_load_running = state.catalogue_load_again;
  state.catalogue_load_again = false;
  return state.catalogue_load_running;
}

// The load ended early (the program ends inside it).
void AbandonLoadTurn(ProgramState& state) {
  std::lock_guard<std::mutex> guard(state.lock);
  state.catalogue_load_running = state.catalogue_load_again = false;
}

// The keys of a catalogue file's list that pass the key filter; a list without one is no list.
std::vector<std::string> KeptKeys(const std::string& file) {
  return PlainImageKeys(SplitText(platform::ReadIniValue(file, "list", "list"), "|"));
}

bool HasDownloadAddress(const std::string& file, const std::string& key) {
  return !platform::ReadIniValue(file, key, "http").empty();
}

// An answer is taken as the catalogue only when it lists a key and every key it keeps has its
// section with a download address: an answer cut short lists keys whose sections never came.
bool IsWholeCatalogue(const std::string& file) {
  const std::vector<std::string> keys = KeptKeys(file);
  return !keys.empty() && std::all_of(keys.begin(), keys.end(), [&file](const std::string& key) {
    return HasDownloadAddress(file, key);
  });
}

void FetchCatalogue(const std::string& backup_file) {
  std::string address = State().site_url + "config.txt";
  platform::FileWriteBytes(backup_file, HttpRequest(address));
}

// The keys of the catalogue to show: configbak.ini is promoted to config.ini when it holds a
// whole catalogue, else config.ini is shown as it is; no keys when it lists none either. (A file
// with a list is never empty, so its length need not be taken.)
std::vector<std::string> ChooseCatalogue(const std::string& backup_file, const std::string& catalogue_file) {
  if (IsWholeCatalogue(backup_file)) {
    platform::FileDelete(catalogue_file);
    platform::FileCopy(backup_file, catalogue_file);
  }
  return KeptKeys(catalogue_file);
}

// The error line and the scroll hint share the line under the list: the error takes the hint's
// place, so the two texts are never drawn over each other.
void ShowErrorLine() {
  gui::WriteControlProperty(main_window::kWindow, main_window::kScrollHintLabel, gui::Prop::kVisible,
                            std::int64_t{0});
  gui::WriteControlProperty(main_window::kWindow, main_window::kListStatusLabel, gui::Prop::kCaption,
                            Gbk("获取系统列表失败！刷新或者重启软件重试！"));
}

void LoadOnce() {
  const std::string data_dir = State().data_dir;
  const std::string backup_file = data_dir + "\\configbak.ini";
  const std::string catalogue_file = data_dir + "\\config.ini";
  if (IsNetworkUp()) FetchCatalogue(backup_file);
  gui::ProcessPendingEvents();
  const std::vector<std::string> keys = ChooseCatalogue(backup_file, catalogue_file);
  if (keys.empty()) {
    ShowErrorLine();
    return;
  }
  // The old rows go before the keys change, so no row is ever without its key.
  gui::ListDeleteAllRows(main_window::kWindow, main_window::kImageList);
  ReplaceImageKeys(keys);
  FillImageList(keys, catalogue_file);
}

}  // namespace

void LoadCatalogue() {
  // The turn belongs to the run the load started in.
  ProgramState& state = State();
  if (!BeginLoadTurn(state)) return;
  try {
    do {
      LoadOnce();
    } while (RepeatLoadTurn(state));
  } catch (...) {
    AbandonLoadTurn(state);
    throw;
  }
}

void OnRefreshListClicked() {
  LoadCatalogue();
}
