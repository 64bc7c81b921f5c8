/*
 * Builds the image list's four columns (picture, name, date and install button) and inserts them
 * in that order. That order fixes the column numbers 1 to 4 that the row filler and the button
 * column check use.
 */
#include "catalogue/image_list_columns.h"

#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"

namespace {

constexpr std::uint32_t kTitleBlue = 0xE4A43E;
constexpr std::uint32_t kGrey = 0x606060;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Reads the font text that a MainWindow control already shows, so list titles look like that
// control. MainWindow must already be loaded when the columns are built.
std::string FontOf(const char* control) {
  return gui::ReadTextProperty(main_window::kWindow, control, gui::Prop::kFont);
}

gui::ListColumn PictureColumn() {
  gui::ListColumn column;
  column.width = 79;
  column.title = Gbk("列2");
  column.kind = gui::CellKind::kPicture;
  return column;
}

gui::ListColumn NameColumn() {
  gui::ListColumn column;
  column.width = 450;
  column.title = Gbk("列3");
  // The title line takes the refresh button's font and the extra line under it takes the component
  // label's font, drawn in the blue and grey colours.
  column.title_font = FontOf(main_window::kRefreshButton);
  column.extra_font = FontOf(main_window::kComponentLabel);
  column.title_color = kTitleBlue;
  column.extra_color = kGrey;
  return column;
}

gui::ListColumn DateColumn() {
  gui::ListColumn column;
  column.width = 200;
  column.title = Gbk("列5");
  column.title_font = FontOf(main_window::kComponentLabel);
  column.extra_font = FontOf(main_window::kComponentLabel);
  column.title_color = kGrey;
  column.extra_color = kGrey;
  return column;
}

gui::ListColumn ButtonColumn() {
  gui::ListColumn column;
  column.width = 120;
  column.title = Gbk("列6");
  // Cells of this column are buttons. Their skin is copied from a template control on the window
  // instead of being built here.
  column.kind = gui::CellKind::kButton;
  column.title_font = FontOf(main_window::kRefreshButton);
  column.title_color = kWhite;
  column.button_skin =
      gui::ReadTextProperty(main_window::kWindow, main_window::kListButtonTemplate, gui::Prop::kButtonSkin);
  return column;
}

}  // namespace

// Each call appends a column. Calling this a second time would add four more columns and shift
// nothing back.
void InsertImageListColumns() {
  gui::ListInsertColumn(main_window::kWindow, main_window::kImageList, PictureColumn());
  gui::ListInsertColumn(main_window::kWindow, main_window::kImageList, NameColumn());
  gui::ListInsertColumn(main_window::kWindow, main_window::kImageList, DateColumn());
  gui::ListInsertColumn(main_window::kWindow, main_window::kImageList, ButtonColumn());
}
