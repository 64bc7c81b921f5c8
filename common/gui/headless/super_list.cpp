// The super list box of the headless run time: columns and rows of cells kept as data. Cells
// outside the rows and columns are ignored, as the drawn list ignores them.
#include "common/gui/super_list.h"

#include <functional>
#include <mutex>

#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"

namespace {

// Runs the change on the list when its window is loaded; faults when the control is no list.
template <typename Result>
Result WithList(std::string_view window, std::string_view control, Result absent,
                const std::function<Result(ListModel&)>& change) {
  // The layout checks run before the lock is taken and apply even when the window is not loaded.
  // The empty name, meaning the window itself, is never a list.
  RequireControl(window, control);
  if (control.empty() || KnownWindow(window).Find(control)->kind != gui::ControlKind::kSuperList) {
    HeadlessFault("control " + std::string(control) + " of window " + std::string(window) +
                  " is no super list box");
  }
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  WindowModel* model = LoadedWindow(runtime.data, window);
  // A window that is not loaded turns every call into a no-op that returns the caller's fallback,
  // for example 0 rows or an empty column list.
  if (model == nullptr) return absent;
  return change(model->Control(control).list);
}

// Rows and columns count from 1, and a value out of range gives nullptr. For example, row 3 of a
// two-row list maps to nothing, and row 2, column 1 maps to rows[1][0].
ListCell* CellAt(ListModel& list, int row, int column) {
  if (row < 1 || row > static_cast<int>(list.rows.size())) return nullptr;
  std::vector<ListCell>& cells = list.rows[row - 1];
  if (column < 1 || column > static_cast<int>(cells.size())) return nullptr;
  return &cells[column - 1];
}

void ChangeCell(std::string_view window, std::string_view control, int row, int column,
                const std::function<void(ListCell&)>& change) {
  // The bool result is only there to fit WithList's template and is thrown away. A setter aimed at
  // a missing cell changes nothing.
  WithList<bool>(window, control, false, [&](ListModel& list) {
    ListCell* cell = CellAt(list, row, column);
    if (cell != nullptr) change(*cell);
    return true;
  });
}

}  // namespace

void gui::ListInsertColumn(std::string_view window, std::string_view control, const gui::ListColumn& column) {
  WithList<bool>(window, control, false, [&](ListModel& list) {
    list.columns.push_back(column);
    // Each existing row gets an empty cell, so every row keeps exactly one cell per column.
    for (std::vector<ListCell>& row : list.rows) row.emplace_back();
    return true;
  });
}

int gui::ListAddRow(std::string_view window, std::string_view control) {
  return WithList<int>(window, control, 0, [](ListModel& list) {
    // A new row holds one default cell per column. The result is its 1-based number, which equals
    // the new row count: 3 after two rows existed, and 0 when the window is not loaded.
    list.rows.emplace_back(list.columns.size());
    return static_cast<int>(list.rows.size());
  });
}

void gui::ListDeleteAllRows(std::string_view window, std::string_view control) {
  WithList<bool>(window, control, false, [](ListModel& list) {
    list.rows.clear();
    return true;
  });
}

void gui::ListSetCellTitle(std::string_view window, std::string_view control, int row, int column,
                           const std::string& text) {
  ChangeCell(window, control, row, column, [&](ListCell& cell) { cell.title = text; });
}

void gui::ListSetCellExtra(std::string_view window, std::string_view control, int row, int column,
                           const std::string& text) {
  ChangeCell(window, control, row, column, [&](ListCell& cell) { cell.extra = text; });
}

void gui::ListSetCellPicture(std::string_view window, std::string_view control, int row, int column,
                             const gui::ImageGroup& /*group*/, int picture) {
  // The image group is ignored; only the picture index is stored.
  ChangeCell(window, control, row, column, [&](ListCell& cell) { cell.picture = picture; });
}

void gui::ListRefresh(std::string_view window, std::string_view control) {
  // Cells are data here; there is nothing to redraw.
  WithList<bool>(window, control, false, [](ListModel&) { return true; });
}

int gui::ListColumnCount(std::string_view window, std::string_view control) {
  return WithList<int>(window, control, 0,
                       [](ListModel& list) { return static_cast<int>(list.columns.size()); });
}

int gui::ListRowCount(std::string_view window, std::string_view control) {
  return WithList<int>(window, control, 0,
                       [](ListModel& list) { return static_cast<int>(list.rows.size()); });
}

namespace headless {

namespace {

// The setters skip a missing cell, but reading one faults. A window that is not loaded yields a
// default ListCell.
ListCell ReadCell(std::string_view window, std::string_view control, int row, int column) {
  return WithList<ListCell>(window, control, ListCell{}, [&](ListModel& list) {
    ListCell* cell = CellAt(list, row, column);
    if (cell == nullptr)
      HeadlessFault("list " + std::string(control) + " has no cell " + std::to_string(row) + "," +
                    std::to_string(column));
    // The cell is copied out while the lock is still held, so callers never touch the model
    // unlocked.
    return *cell;
  });
}

}  // namespace

std::string CellTitle(std::string_view window, std::string_view control, int row, int column) {
  return ReadCell(window, control, row, column).title;
}

std::string CellExtra(std::string_view window, std::string_view control, int row, int column) {
  return ReadCell(window, control, row, column).extra;
}

int CellPicture(std::string_view window, std::string_view control, int row, int column) {
  return ReadCell(window, control, row, column).picture;
}

std::vector<ColumnInfo> Columns(std::string_view window, std::string_view control) {
  return WithList<std::vector<ColumnInfo>>(window, control, {}, [](ListModel& list) {
    std::vector<ColumnInfo> columns;
    for (const gui::ListColumn& column : list.columns) {
      // The column kind is exposed as its integer value.
      columns.push_back({column.width, column.title, static_cast<int>(column.kind)});
    }
    return columns;
  });
}

}  // namespace headless
