/*
 * Fills the image list row by row, from the key's section in the catalogue file. Each cell is
 * written by a separate call followed by a short pumped wait, so the list fills visibly while the
 * window keeps answering. Row r takes keys[r-1], and the column numbers follow the insert order of
 * the columns.
 */
#include "catalogue/image_list_rows.h"

#include "app/state/program_state.h"
#include "common/embedded.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/platform/ini.h"
#include "common/text/encoding.h"
#include "common/wait_pumping.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr int kRowPictureWidth = 56;
constexpr int kRowPictureHeight = 53;
constexpr int kRowPicture = 1;

void Wait() {
  WaitPumpingMessages(10);
}

void SetRowPicture(int row) {
  // Column 1 shows picture 1 of the shared group row_icons, which PrepareRowIcons must have filled
  // first.
  gui::ListSetCellPicture(main_window::kWindow, main_window::kImageList, row, 1, *State().row_icons,
                          kRowPicture);
  Wait();
}

void FillRow(int row, const std::string& key, const std::string& catalogue_file) {
  auto value = [&](const char* name) { return platform::ReadIniValue(catalogue_file, key, name); };
  // The new row must end up numbered row. This holds only because the list was emptied before the
  // first call, so the n-th append is row n.
  gui::ListAddRow(main_window::kWindow, main_window::kImageList);
  Wait();
  SetRowPicture(row);
  SetRowPicture(row);
  gui::ListSetCellExtra(main_window::kWindow, main_window::kImageList, row, 2, value("Reference"));
  Wait();
  gui::ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 2, value("name"));
  Wait();
  gui::ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 3, value("Date"));
  Wait();
  gui::ListSetCellExtra(main_window::kWindow, main_window::kImageList, row, 3, value("Volume"));
  Wait();
  gui::ListSetCellTitle(main_window::kWindow, main_window::kImageList, row, 4, Gbk("安装此系统"));
  // Pending events run before the list is redrawn, so a click or close can be handled in the
  // middle of a fill.
  gui::ProcessPendingEvents();
  Wait();
  gui::ListRefresh(main_window::kWindow, main_window::kImageList);
  gui::ProcessPendingEvents();
}

}  // namespace

void PrepareRowIcons(gui::ImageGroup& icons) {
  // The group's cells are 56 by 53. The single picture loaded becomes picture 1, the one every row
  // uses.
  icons.Create(kRowPictureWidth, kRowPictureHeight);
  icons.LoadPicture(EmbeddedFile("pictures/row_icon.png"));
}

void FillImageList(const std::vector<std::string>& keys, const std::string& catalogue_file) {
  const int count = static_cast<int>(keys.size());
  for (int row = 1; row <= count; ++row)
    FillRow(row, keys[static_cast<std::size_t>(row) - 1], catalogue_file);
}
