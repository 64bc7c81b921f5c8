/*
 * An open-file control with no window of its own. It keeps a filter, an initial folder and a file
 * name, which are read and written as properties. Open shows the system dialog built from them and
 * keeps the chosen path. gui::OpenCommonDialog finds the control on the window thread and calls
 * Open. The layout's "filter" text is converted with Gbk when the control is built; later writes
 * store values as given.
 */
#include "common/gui/win32/open_file_dialog.h"

#include <commdlg.h>

#include <vector>

#include "common/gui/nested_loop.h"
#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace {

// Bytes of the path buffer, including its NUL; a longer proposed file name is cut short.
constexpr std::size_t kPathBytes = 1024;

// "name|pattern|name|pattern" as the dialog takes it: NUL-separated, ending in two NULs. The
// pieces are split at whole GBK characters.
std::string DialogFilter(const std::string& filter) {
  // "Text|*.txt|All|*.*" becomes "Text\0*.txt\0All\0*.*\0\0".
  std::string pieces;
  for (const std::string& piece : SplitText(filter, "|")) pieces += piece + '\0';
  return pieces + '\0';
}

}  // namespace

OpenFileDialog::OpenFileDialog(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), filter_(Gbk(ExtraText(layout, "filter"))) {}

// Creates nothing, so the control has no window.
void OpenFileDialog::Create(HWND) {}

void OpenFileDialog::Write(gui::Prop prop, const gui::PropValue& value) {
  switch (prop) {
    case gui::Prop::kFilter: filter_ = AsText(value); break;
    case gui::Prop::kInitialFolder: initial_folder_ = AsText(value); break;
    case gui::Prop::kFileName: file_name_ = AsText(value); break;
    default: Control::Write(prop, value); break;
  }
}

gui::PropValue OpenFileDialog::Read(gui::Prop prop) const {
  switch (prop) {
    case gui::Prop::kFilter: return filter_;
    case gui::Prop::kInitialFolder: return initial_folder_;
    case gui::Prop::kFileName: return file_name_;
    default: return Control::Read(prop);
  }
}

void OpenFileDialog::Open() {
  // This local string must outlive GetOpenFileNameA, since lpstrFilter points into it.
  const std::string filter = DialogFilter(filter_);
  std::vector<char> path(kPathBytes, '\0');
  // At most 1023 bytes are copied into the zero-filled buffer, so the name stays NUL-terminated.
  file_name_.copy(path.data(), path.size() - 1);
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Window().Handle();
  // An empty filter passes null, so the dialog shows no file-type list.
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
  // The first name and pattern pair is the one selected.
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrInitialDir = initial_folder_.empty() ? nullptr : initial_folder_.c_str();
  // The current directory is the program's folder and must stay so.
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER;
  gui::NestedLoop nested;
  // When the dialog returns false, on Cancel or on failure, file_name_ keeps its old value.
  if (GetOpenFileNameA(&dialog)) file_name_ = path.data();
}

void gui::OpenCommonDialog(std::string_view window, std::string_view control) {
  RunOnWindowThread([&] {
    if (auto* dialog = FindControlOf<OpenFileDialog>(window, control)) dialog->Open();
  });
}
