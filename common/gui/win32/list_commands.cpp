// The super list box's commands, addressed by window and control and carried over to the
// window thread.
#include "common/gui/super_list.h"
#include "common/gui/win32/super_list_box.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

namespace {

// Runs the step on the list when it is loaded.
template <typename Step>
void WithList(std::string_view window, std::string_view control, const Step& step) {
  RunOnWindowThread([&] {
    // The control is looked up on the window thread itself; when no list of that name is found,
    // the step is skipped.
    if (auto* list = FindControlOf<SuperListBox>(window, control)) step(*list);
  });
}

}  // namespace

void gui::ListInsertColumn(std::string_view window, std::string_view control, const gui::ListColumn& column) {
  // Each command wraps one SuperListBox call in a lambda for WithList, capturing its arguments by
  // reference.
  WithList(window, control, [&](SuperListBox& list) { list.InsertColumn(column); });
}

int gui::ListAddRow(std::string_view window, std::string_view control) {
  // The row stays 0 when no list is found.
  int row = 0;
  WithList(window, control, [&](SuperListBox& list) { row = list.AddRow(); });
  return row;
}

void gui::ListDeleteAllRows(std::string_view window, std::string_view control) {
  WithList(window, control, [](SuperListBox& list) { list.DeleteAllRows(); });
}

void gui::ListSetCellTitle(std::string_view window, std::string_view control, int row, int column,
                           const std::string& text) {
  WithList(window, control, [&](SuperListBox& list) { list.SetCellTitle(row, column, text); });
}

void gui::ListSetCellExtra(std::string_view window, std::string_view control, int row, int column,
                           const std::string& text) {
  WithList(window, control, [&](SuperListBox& list) { list.SetCellExtra(row, column, text); });
}

void gui::ListSetCellPicture(std::string_view window, std::string_view control, int row, int column,
                             const gui::ImageGroup& group, int picture) {
  // Picture numbers run from 1 to group.Count(); any other number does nothing, and nothing is
  // sent to the window thread.
  if (picture < 1 || picture > group.Count()) return;
  // A reference into the group, captured by reference in the step below.
  const std::string& bytes = group.Picture(picture);
  WithList(window, control, [&](SuperListBox& list) { list.SetCellPicture(row, column, bytes); });
}

void gui::ListRefresh(std::string_view window, std::string_view control) {
  WithList(window, control, [](SuperListBox& list) { list.Refresh(); });
}

int gui::ListColumnCount(std::string_view window, std::string_view control) {
  // Both counts stay 0 when the window or control is not found.
  int count = 0;
  WithList(window, control, [&](SuperListBox& list) { count = list.ColumnCount(); });
  return count;
}

int gui::ListRowCount(std::string_view window, std::string_view control) {
  int count = 0;
  WithList(window, control, [&](SuperListBox& list) { count = list.RowCount(); });
  return count;
}
