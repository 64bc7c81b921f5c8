/*
 * Builds the three copy instances once each, as function statics, and maps an instance's file list
 * to its running flag in the program state. Both data windows use the backup window's control
 * names, and a compile-time check ties those to the restore window's names. Only the window name,
 * direction and list differ between the two data instances.
 */
#include "userdata/copy_instances.h"

#include <string_view>

#include "app/state/program_state.h"
#include "common/text/encoding.h"
#include "layout_names/DataBackupWindow.h"
#include "layout_names/DataRestoreWindow.h"
#include "layout_names/MainWindow.h"

namespace {

// The two data windows give their controls the same names: the backup window's stand for both.
namespace data_window = data_backup_window;

// Compares the text through string_view, not pointer identity; it is constexpr so the
// static_assert can use it.
constexpr bool SameName(std::string_view backup, std::string_view restore) {
  return backup == restore;
}

// Fails the build if any restore-window control name differs from the backup window's.
// DataWindowCopy relies on this when it gives the backup names to the restore instance too.
static_assert(SameName(data_window::kDocumentsBox, data_restore_window::kDocumentsBox) &&
              SameName(data_window::kFavoritesBox, data_restore_window::kFavoritesBox) &&
              SameName(data_window::kDesktopBox, data_restore_window::kDesktopBox) &&
              SameName(data_window::kStatusLabel, data_restore_window::kStatusLabel) &&
              SameName(data_window::kBar, data_restore_window::kBar) &&
              SameName(data_window::kPercentLabel, data_restore_window::kPercentLabel) &&
              SameName(data_window::kStartButton, data_restore_window::kStartButton));

CopyInstance DataWindowCopy(const char* window, CopyDirection direction, WorkerFileList list) {
  // The initialiser follows CopyInstance's field order: window, the three boxes in category order,
  // status, bar, percent, start, direction, list.
  return {window,
          {data_window::kDocumentsBox, data_window::kFavoritesBox, data_window::kDesktopBox},
          data_window::kStatusLabel,
          data_window::kBar,
          data_window::kPercentLabel,
          data_window::kStartButton,
          direction,
          list};
}

}  // namespace

std::atomic<bool>& CopyInstance::running() const {
  ProgramState& state = State();
  switch (list) {
    case WorkerFileList::kPage: return state.page_copy_running;
    case WorkerFileList::kBackup: return state.data_backup_running;
    // kRestore breaks out to the return after the switch, which also serves any value the switch
    // does not match.
    case WorkerFileList::kRestore: break;
  }
  return state.data_restore_running;
}

const CopyInstance& PreinstallPageCopy() {
  namespace page = main_window;
  // Built on the first call, with thread-safe static initialisation, and the same reference is
  // returned on every later call. The page instance backs up user folders into the page list.
  static const CopyInstance instance{
      page::kWindow,
      {page::kPreinstallDocumentsBox, page::kPreinstallFavoritesBox, page::kPreinstallDesktopBox},
      page::kPreinstallStatusLabel,
      page::kPreinstallBar,
      page::kPreinstallPercentLabel,
      page::kPreinstallStartButton,
      CopyDirection::kBackup,
      WorkerFileList::kPage};
  return instance;
}

const CopyInstance& DataBackupCopy() {
  static const CopyInstance instance =
      DataWindowCopy(data_backup_window::kWindow, CopyDirection::kBackup, WorkerFileList::kBackup);
  return instance;
}

const CopyInstance& DataRestoreCopy() {
  static const CopyInstance instance =
      DataWindowCopy(data_restore_window::kWindow, CopyDirection::kRestore, WorkerFileList::kRestore);
  return instance;
}

std::string CategoryCaption(CopyDirection direction, int category) {
  static const std::array<const char*, kCategoryCount> kBackup = {"当前我的文档备份", "当前收藏夹备份",
                                                                  "当前系统桌面备份"};
  static const std::array<const char*, kCategoryCount> kRestore = {"当前我的文档恢复", "当前我的收藏夹恢复",
                                                                   "当前系统桌面恢复"};
  // Picks the caption table by direction and indexes it with category - 1, so at() throws
  // std::out_of_range outside 1 to 3. The result is converted to GBK on every call.
  return Gbk((direction == CopyDirection::kBackup ? kBackup : kRestore).at(category - 1));
}
