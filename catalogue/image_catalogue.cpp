#include "catalogue/image_catalogue.h"

#include <mutex>
#include <optional>

#include "app/main_window.h"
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

namespace {

// One load at a time: a load asked for meanwhile, on either thread, is run again by the load
// that is running, so neither thread ever waits for the other.
class LoadTurn {
 public:
  // True when the caller runs the load; false when a running load will repeat it.
  bool Begin() {
    std::lock_guard<std::mutex> lock(lock_);
    if (running_) {
      again_ = true;
      return false;
    }
    running_ = true;
    return true;
  }
  // True when another load was asked for meanwhile; otherwise the turn ends.
  bool Repeat() {
    std::lock_guard<std::mutex> lock(lock_);
    running_ = again_;
    again_ = false;
    return running_;
  }
  // The load ended early (the program ends inside it).
  void Abandon() {
    std::lock_guard<std::mutex> lock(lock_);
    running_ = again_ = false;
  }

 private:
  std::mutex lock_;
  bool running_ = false;
  bool again_ = false;
};

LoadTurn& Turn() {
  static LoadTurn turn;
  return turn;
}

std::string ListValue(const std::string& file) {
  return ReadIniValue(file, "list", "list", "");
}

// -1 when the file cannot be read.
std::int64_t FileLength(const std::string& path) {
  const std::optional<std::string> bytes = FileReadBytes(path);
  return bytes ? static_cast<std::int64_t>(bytes->size()) : -1;
}

void FetchCatalogue(const std::string& backup_file) {
  std::string address = State().site_url + "config.txt";
  FileWriteBytes(backup_file, HttpRequest(address));
}

// The catalogue file to show: configbak.ini promoted to config.ini when it holds a list, else
// config.ini when that does; nothing when neither has one.
bool ChooseCatalogue(const std::string& backup_file, const std::string& catalogue_file) {
  if (FileLength(backup_file) != 0 && !ListValue(backup_file).empty()) {
    FileDelete(catalogue_file);
    FileCopy(backup_file, catalogue_file);
    return true;
  }
  return !ListValue(catalogue_file).empty();
}

// The error line and the scroll hint share the line under the list: the error takes the hint's
// place, so the two texts are never drawn over each other.
void ShowErrorLine() {
  WriteControlProperty(kMainWindow, "标签EX39", Prop::kVisible, std::int64_t{0});
  WriteControlProperty(kMainWindow, "标签EX15", Prop::kCaption,
                       Gbk("获取系统列表失败！刷新或者重启软件重试！"));
}

void LoadOnce() {
  const std::string data_dir = State().data_dir;
  const std::string backup_file = data_dir + "\\configbak.ini";
  const std::string catalogue_file = data_dir + "\\config.ini";
  if (IsNetworkUp()) FetchCatalogue(backup_file);
  ProcessPendingEvents();
  if (!ChooseCatalogue(backup_file, catalogue_file)) {
    ShowErrorLine();
    return;
  }
  const std::vector<std::string> keys = PlainImageKeys(SplitText(ListValue(catalogue_file), "|"));
  // The old rows go before the keys change, so no row is ever without its key.
  ListDeleteAllRows(kMainWindow, kImageList);
  ReplaceImageKeys(keys);
  FillImageList(keys, catalogue_file);
}

}  // namespace

void LoadCatalogue() {
  if (!Turn().Begin()) return;
  try {
    do {
      LoadOnce();
    } while (Turn().Repeat());
  } catch (...) {
    Turn().Abandon();
    throw;
  }
}

void OnRefreshListClicked() {
  LoadCatalogue();
}
