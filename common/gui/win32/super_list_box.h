// The super list box: columns of set widths and rows of cells; a cell shows a picture, a title
// over an extra text (each in its column's font and colour), or a button with the title as its
// caption. Rows scroll vertically; a click on a cell raises kCellClicked with its row and
// column, from 1.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/gui/super_list.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/picture_bitmap.h"

class SuperListBox : public Control {
 public:
  SuperListBox(TopWindow& window, const gui::ControlLayout& layout);
  void InsertColumn(const gui::ListColumn& column);
  int AddRow();
  void DeleteAllRows();
  // Rows and columns from 1; a cell outside the list is passed over.
  void SetCellTitle(int row, int column, const std::string& text);
  void SetCellExtra(int row, int column, const std::string& text);
  void SetCellPicture(int row, int column, const std::string& picture_bytes);
  void Refresh();
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnClick(POINT point) override;

 private:
  struct Cell {
    std::string title;
    std::string extra;
    std::shared_ptr<const PictureBitmap> picture;
  };

  Cell* CellAt(int row, int column);
  void DrawRow(HDC dc, int row, int top, int width) const;
  void DrawCell(HDC dc, std::size_t column, const Cell& cell, const RECT& area) const;
  void DrawTexts(HDC dc, const gui::ListColumn& column, const Cell& cell, const RECT& area) const;
  void DrawButtonCell(HDC dc, std::size_t column, const Cell& cell, const RECT& area) const;
  int ClientHeight() const;
  void UpdateScrollBar();
  void ScrollTo(int offset);
  void Scroll(WPARAM request);
  void TrackHotRow(LPARAM lparam);

  std::vector<gui::ListColumn> columns_;
  std::vector<std::unique_ptr<PictureBitmap>> button_skins_;  // by column
  std::vector<std::vector<Cell>> rows_;
  std::map<std::string, std::shared_ptr<const PictureBitmap>> pictures_;  // by picture bytes
  int row_height_;
  int scroll_ = 0;
  int hot_row_ = 0;
};
