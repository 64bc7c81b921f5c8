/*
 * Keeps columns, each with a kind, width, fonts, colours and an optional button skin, plus rows of
 * cells, and paints only the rows visible at the current scroll offset. scroll_ is a pixel offset
 * into the list, set only through ScrollTo, which clamps it and keeps the scroll bar in step.
 * hot_row_ is the row under the mouse from 1, or 0 for none. Rows and columns count from 1 outside
 * and from 0 in the vectors.
 */
#include "common/gui/win32/super_list_box.h"

#include <windowsx.h>

#include <algorithm>

#include "common/gui/win32/font_choice.h"
#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/paint_tools.h"
#include "common/gui/win32/skin_button.h"

namespace {

constexpr int kDefaultRowHeight = 64;
constexpr int kTextIndent = 8;
constexpr int kButtonMargin = 10;
constexpr int kDefaultButtonHeight = 30;
constexpr COLORREF kListColor = 0x00FFFFFF;
constexpr COLORREF kHotRowColor = 0x00FBF3EA;
constexpr COLORREF kSeparatorColor = 0x00EEEEEE;

void DrawCellText(HDC dc, const std::string& text, const std::string& font, COLORREF color, RECT area,
                  UINT format) {
  HGDIOBJ old_font = SelectObject(dc, FontFor(DecodeFontChoice(font)));
  SetTextColor(dc, color);
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area,
            format | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old_font);
}

// The width the text takes in the font, on one line.
int TextWidth(HDC dc, const std::string& text, const std::string& font) {
  HGDIOBJ old_font = SelectObject(dc, FontFor(DecodeFontChoice(font)));
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old_font);
  return size.cx;
}

}  // namespace

SuperListBox::SuperListBox(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout),
      row_height_(std::max(1, ExtraNumber(layout, "row_height", kDefaultRowHeight))) {}

void SuperListBox::InsertColumn(const gui::ListColumn& column) {
  columns_.push_back(column);
  // Parallel to columns_, one entry (possibly null) per column, so DrawButtonCell indexes both
  // with the same number.
  button_skins_.push_back(PictureBitmap::FromBytes(column.button_skin));
  // Existing rows get a default cell for the new column, so each row keeps one cell per column.
  for (auto& row : rows_) row.resize(columns_.size());
  Refresh();
}

int SuperListBox::AddRow() {
  rows_.emplace_back(columns_.size());
  UpdateScrollBar();
  Refresh();
  return RowCount();
}

void SuperListBox::DeleteAllRows() {
  rows_.clear();
  hot_row_ = 0;
  ScrollTo(0);
}

SuperListBox::Cell* SuperListBox::CellAt(int row, int column) {
  if (row < 1 || row > RowCount() || column < 1 || column > ColumnCount()) return nullptr;
  return &rows_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

void SuperListBox::SetCellTitle(int row, int column, const std::string& text) {
  if (Cell* cell = CellAt(row, column)) cell->title = text;
}

void SuperListBox::SetCellExtra(int row, int column, const std::string& text) {
  if (Cell* cell = CellAt(row, column)) cell->extra = text;
}

void SuperListBox::SetCellPicture(int row, int column, const std::string& picture_bytes) {
  Cell* cell = CellAt(row, column);
  if (cell == nullptr) return;
  // Cells with the same bytes share one decoded picture cached by those bytes. A failed decode
  // leaves the cached pointer null and is tried again on the next call.
  auto& picture = pictures_[picture_bytes];
  if (picture == nullptr) picture = PictureBitmap::FromBytes(picture_bytes);
  cell->picture = picture;
}

void SuperListBox::Refresh() {
  Repaint();
}

void SuperListBox::Draw(HDC dc, const RECT& area) const {
  FillColor(dc, area, Layout().back_color != kNoBackColor ? Layout().back_color : kListColor);
  // Starts at the first row the offset reaches: with 64-pixel rows and scroll_ 100, row index 1 is
  // drawn at top 64-100=-36, partly hidden. Drawing stops at the first row whose top lies below
  // the area.
  const int first = scroll_ / row_height_;
  for (int row = first; row < RowCount(); ++row) {
    const int top = row * row_height_ - scroll_;
    if (top >= area.bottom) break;
    DrawRow(dc, row, top, area.right);
  }
}

void SuperListBox::DrawRow(HDC dc, int row, int top, int width) const {
  const RECT line{0, top, width, top + row_height_};
  // hot_row_ counts from 1 while row is a vector index, hence the row + 1.
  if (row + 1 == hot_row_) FillColor(dc, line, kHotRowColor);
  int left = 0;
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  for (std::size_t column = 0; column < columns_.size(); ++column) {
    const RECT cell{left, top, left + columns_[column].width, top + row_height_};
    DrawCell(dc, column, cells[column], cell);
    left = cell.right;
  }
  const RECT separator{0, line.bottom - 1, width, line.bottom};
  FillColor(dc, separator, kSeparatorColor);
}

void SuperListBox::DrawCell(HDC dc, std::size_t column, const Cell& cell, const RECT& area) const {
  switch (columns_[column].kind) {
    case gui::CellKind::kPicture:
      if (cell.picture != nullptr)
        cell.picture->Draw(dc, CentredIn(area, cell.picture->Width(), cell.picture->Height()));
      break;
    case gui::CellKind::kText: DrawTexts(dc, columns_[column], cell, area); break;
    case gui::CellKind::kButton: DrawButtonCell(dc, column, cell, area); break;
  }
}

void SuperListBox::DrawTexts(HDC dc, const gui::ListColumn& column, const Cell& cell,
                             const RECT& area) const {
  RECT text = area;
  text.left += kTextIndent;
  // With no extra text the title is centred in the whole cell; otherwise the title sits above the
  // middle line and the extra text hangs below it.
  if (cell.extra.empty()) {
    DrawCellText(dc, cell.title, column.title_font, column.title_color, text, DT_LEFT | DT_VCENTER);
    return;
  }
  const int middle = (area.top + area.bottom) / 2;
  DrawCellText(dc, cell.title, column.title_font, column.title_color,
               RECT{text.left, area.top, text.right, middle}, DT_LEFT | DT_BOTTOM);
  DrawCellText(dc, cell.extra, column.extra_font, column.extra_color,
               RECT{text.left, middle, text.right, area.bottom}, DT_LEFT | DT_TOP);
}

void SuperListBox::DrawButtonCell(HDC dc, std::size_t index, const Cell& cell, const RECT& area) const {
  const gui::ListColumn& column = columns_[index];
  const PictureBitmap* skin = button_skins_[index].get();
  // The skin is stretched when the caption would not fit on it; CentredIn keeps it in the cell.
  const int fitting = TextWidth(dc, cell.title, column.title_font) + 2 * kButtonMargin;
  const int width =
      skin != nullptr ? std::max(skin->Width(), fitting) : area.right - area.left - 2 * kButtonMargin;
  const int height = skin != nullptr ? skin->Height() : kDefaultButtonHeight;
  const RECT button = CentredIn(area, width, height);
  DrawButtonFace(dc, button, skin, kUnpressed);
  DrawCellText(dc, cell.title, column.title_font, column.title_color, button, DT_CENTER | DT_VCENTER);
}

int SuperListBox::ClientHeight() const {
  RECT area;
  GetClientRect(Handle(), &area);
  return area.bottom;
}

void SuperListBox::UpdateScrollBar() {
  if (Handle() == nullptr) return;
  SCROLLINFO info = {sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  // The range is the content height in pixels (nMax is inclusive, hence the -1) and the page is
  // the client height, so the thumb shows the visible share of the list.
  info.nMax = std::max(0, RowCount() * row_height_ - 1);
  info.nPage = static_cast<UINT>(ClientHeight());
  info.nPos = scroll_;
  SetScrollInfo(Handle(), SB_VERT, &info, TRUE);
}

void SuperListBox::ScrollTo(int offset) {
  // The largest offset puts the last row at the bottom: 10 rows of 64 in a 200-pixel client gives
  // 640-200=440. When all rows fit, the limit is 0.
  const int limit = std::max(0, RowCount() * row_height_ - ClientHeight());
  scroll_ = std::clamp(offset, 0, limit);
  UpdateScrollBar();
  Refresh();
}

void SuperListBox::Scroll(WPARAM request) {
  switch (LOWORD(request)) {
    // Arrow steps move half a row; page steps move one client height.
    case SB_LINEUP: ScrollTo(scroll_ - row_height_ / 2); break;
    case SB_LINEDOWN: ScrollTo(scroll_ + row_height_ / 2); break;
    case SB_PAGEUP: ScrollTo(scroll_ - ClientHeight()); break;
    case SB_PAGEDOWN: ScrollTo(scroll_ + ClientHeight()); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      // Thumb drags read the 32-bit track position from the scroll info, not the 16-bit one in
      // wparam.
      SCROLLINFO info = {sizeof info, SIF_TRACKPOS, 0, 0, 0, 0, 0};
      GetScrollInfo(Handle(), SB_VERT, &info);
      ScrollTo(info.nTrackPos);
      break;
    }
    default: break;
  }
}

void SuperListBox::TrackHotRow(LPARAM lparam) {
  // Client y plus the offset is the position in the whole list. Rows count from 1, and a point
  // below the last row makes no row hot.
  const int y = GET_Y_LPARAM(lparam) + scroll_;
  const int row = y / row_height_ + 1;
  const int hot = row <= RowCount() ? row : 0;
  if (hot == hot_row_) return;
  hot_row_ = hot;
  Refresh();
}

LRESULT SuperListBox::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_VSCROLL: Scroll(wparam); return 0;
    case WM_MOUSEWHEEL:
      // One notch of WHEEL_DELTA scrolls one row; a positive delta, with the wheel turned away
      // from the user, moves toward the top.
      ScrollTo(scroll_ - GET_WHEEL_DELTA_WPARAM(wparam) * row_height_ / WHEEL_DELTA);
      return 0;
    case WM_SIZE: UpdateScrollBar(); break;
    case WM_LBUTTONDOWN: SetFocus(hwnd); break;  // the wheel turns the list that has the focus
    case WM_MOUSEMOVE: TrackHotRow(lparam); break;
    case WM_MOUSELEAVE:
      hot_row_ = 0;
      Refresh();
      break;
    default: break;
  }
  return Control::OnMessage(hwnd, message, wparam, lparam);
}

void SuperListBox::OnClick(POINT point) {
  // Uses the same row arithmetic as TrackHotRow. The column is the first whose right edge lies
  // beyond the click, so a click right of every column raises nothing.
  const int row = (point.y + scroll_) / row_height_ + 1;
  if (row > RowCount()) return;
  int right = 0;
  for (int column = 1; column <= ColumnCount(); ++column) {
    right += columns_[static_cast<std::size_t>(column - 1)].width;
    if (point.x < right) {
      Raise(gui::Event::kCellClicked, gui::EventArgs{0, row, column});
      return;
    }
  }
}
