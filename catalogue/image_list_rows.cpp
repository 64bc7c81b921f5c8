#include "catalogue/image_list_rows.h"

#include "app/main_window.h"
#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/ini.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"

namespace {

constexpr int kRowPicture = 1;

void Wait() {
  WaitPumpingMessages(10);
}

void SetRowPicture(int row) {
  ListSetCellPicture(kMainWindow, kImageList, row, 1, *State().row_icons, kRowPicture);
  Wait();
}

void FillRow(int row, const std::string& key, const std::string& catalogue_file) {
  auto value = [&](const char* name) { return ReadIniValue(catalogue_file, key, name); };
  ListAddRow(kMainWindow, kImageList);
  Wait();
  SetRowPicture(row);
  SetRowPicture(row);
  ListSetCellExtra(kMainWindow, kImageList, row, 2, value("Reference"));
  Wait();
  ListSetCellTitle(kMainWindow, kImageList, row, 2, value("name"));
  Wait();
  ListSetCellTitle(kMainWindow, kImageList, row, 3, value("Date"));
  Wait();
  ListSetCellExtra(kMainWindow, kImageList, row, 3, value("Volume"));
  Wait();
  ListSetCellTitle(kMainWindow, kImageList, row, 4, Gbk("安装此系统"));
  ProcessPendingEvents();
  Wait();
  ListRefresh(kMainWindow, kImageList);
  ProcessPendingEvents();
}

}  // namespace

void FillImageList(const std::vector<std::string>& keys, const std::string& catalogue_file) {
  const int count = static_cast<int>(keys.size());
  for (int row = 1; row <= count; ++row)
    FillRow(row, keys[static_cast<std::size_t>(row) - 1], catalogue_file);
}
