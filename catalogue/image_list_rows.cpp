#include "catalogue/image_list_rows.h"

#include "app/state/program_state.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/ini.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr int kRowPicture = 1;

void Wait() {
  WaitPumpingMessages(10);
}

void SetRowPicture(int row) {
  ListSetCellPicture(main_window::kWindow, main_window::kImageList, row, 1, *State().row_icons, kRowPicture);
  Wait();
}

void FillRow(int row, const std::string& key, const std::string& catalogue_file) {
  auto value = [&](const char* name) { return ReadIniValue(catalogue_file, key, name); };
  ListAddRow(main_window::kWindow, main_window::kImageList);
  Wait();
  SetRowPicture(row);
  SetRowPicture(row);
  ListSetCellExtra(main_window::kWindow, main_window::kImageList, row, 2, value("Reference"));
  Wait();
  ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 2, value("name"));
  Wait();
  ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 3, value("Date"));
  Wait();
  ListSetCellExtra(main_window::kWindow, main_window::kImageList, row, 3, value("Volume"));
  Wait();
  ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 4, Gbk("安装此系统"));
  ProcessPendingEvents();
  Wait();
  ListRefresh(main_window::kWindow, main_window::kImageList);
  ProcessPendingEvents();
}

}  // namespace

void FillImageList(const std::vector<std::string>& keys, const std::string& catalogue_file) {
  const int count = static_cast<int>(keys.size());
  for (int row = 1; row <= count; ++row)
    FillRow(row, keys[static_cast<std::size_t>(row) - 1], catalogue_file);
}
