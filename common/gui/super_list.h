// The super list box (rows of cells with a picture, a title, an extra text or a button) and the
// image group that holds its row pictures.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

class ImageGroup {
 public:
  // Cells of width x height pixels.
  void Create(int cell_width, int cell_height);
  // Decodes the picture and appends it; returns its number from 1, or 0 when it cannot be read.
  int LoadPicture(std::string_view bytes);
  void Destroy();
  int CellWidth() const { return cell_width_; }
  int CellHeight() const { return cell_height_; }
  int Count() const { return static_cast<int>(pictures_.size()); }
  const std::string& Picture(int number) const { return pictures_.at(number - 1); }

 private:
  int cell_width_ = 0;
  int cell_height_ = 0;
  std::vector<std::string> pictures_;
};

enum class CellKind { kPicture, kText, kButton };

struct ListColumn {
  int width = 0;
  std::string title;  // GBK
  CellKind kind = CellKind::kText;
  std::string title_font;  // font blobs as read from the layout
  std::string extra_font;
  std::uint32_t title_color = 0;
  std::uint32_t extra_color = 0;
  std::string button_skin;
};

void ListInsertColumn(std::string_view window, std::string_view control, const ListColumn& column);
// Appends an empty row; returns its number from 1.
int ListAddRow(std::string_view window, std::string_view control);
void ListDeleteAllRows(std::string_view window, std::string_view control);
void ListSetCellTitle(std::string_view window, std::string_view control, int row, int column,
                      const std::string& text);
void ListSetCellExtra(std::string_view window, std::string_view control, int row, int column,
                      const std::string& text);
void ListSetCellPicture(std::string_view window, std::string_view control, int row, int column,
                        const ImageGroup& group, int picture);
void ListRefresh(std::string_view window, std::string_view control);
int ListColumnCount(std::string_view window, std::string_view control);
int ListRowCount(std::string_view window, std::string_view control);

}  // namespace gui
