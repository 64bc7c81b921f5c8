/*
 * Adds four columns to MainWindow's image list, in this order: picture, name, date and button.
 * Each column's fonts, and the button column's skin, are read from other controls of the window at
 * call time. Those controls must therefore exist when InsertImageListColumns runs. Fields that a
 * column does not set keep ListColumn's defaults.
 */
#include "app/image_list_columns.h"

#include "app/main_window.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/text/encoding.h"

namespace {

constexpr char kImageList[] = "超级列表框EX1";
constexpr std::uint32_t kTitleBlue = 0xE4A43E;
constexpr std::uint32_t kGrey = 0x606060;
constexpr std::uint32_t kWhite = 0xFFFFFF;

std::string FontOf(const char* control) {
  return ReadTextProperty(kMainWindow, control, Prop::kFont);
}

ListColumn PictureColumn() {
  ListColumn column;
  // The picture column sets only its width, title and cell kind, with no fonts or colours.
  column.width = 79;
  column.title = Gbk("列2");
  column.kind = CellKind::kPicture;
  return column;
}

ListColumn NameColumn() {
  ListColumn column;
  column.width = 450;
  column.title = Gbk("列3");
  // The name column's title font comes from 按钮EX1 and its extra font from 标签EX2, with a blue title
  // and grey extra text.
  column.title_font = FontOf("按钮EX1");
  column.extra_font = FontOf("标签EX2");
  column.title_color = kTitleBlue;
  column.extra_color = kGrey;
  return column;
}

ListColumn DateColumn() {
  ListColumn column;
  column.width = 200;
  column.title = Gbk("列5");
  column.title_font = FontOf("标签EX2");
  column.extra_font = FontOf("标签EX2");
  column.title_color = kGrey;
  column.extra_color = kGrey;
  return column;
}

ListColumn ButtonColumn() {
  ListColumn column;
  column.width = 120;
  column.title = Gbk("列6");
  column.kind = CellKind::kButton;
  column.title_font = FontOf("按钮EX1");
  column.title_color = kWhite;
  // The button column copies the skin of 按钮EX2, so its cell buttons look like that control.
  column.button_skin = ReadTextProperty(kMainWindow, "按钮EX2", Prop::kButtonSkin);
  return column;
}

}  // namespace

void InsertImageListColumns() {
  ListInsertColumn(kMainWindow, kImageList, PictureColumn());
  ListInsertColumn(kMainWindow, kImageList, NameColumn());
  ListInsertColumn(kMainWindow, kImageList, DateColumn());
  ListInsertColumn(kMainWindow, kImageList, ButtonColumn());
}
