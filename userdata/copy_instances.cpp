#include "userdata/copy_instances.h"

#include "app/state/program_state.h"
#include "common/text/encoding.h"

namespace {

// The two data windows share their controls' names.
CopyInstance DataWindowCopy(const char* window, CopyDirection direction, WorkerFileList list) {
  return {window, {"选择框1", "选择框2", "选择框3"}, "透明标签2", "进度条1", "透明标签1", "按钮1", direction,
          list};
}

}  // namespace

std::atomic<bool>& CopyInstance::running() const {
  ProgramState& state = State();
  switch (list) {
    case WorkerFileList::kPage: return state.page_copy_running;
    case WorkerFileList::kBackup: return state.data_backup_running;
    case WorkerFileList::kRestore: break;
  }
  return state.data_restore_running;
}

const CopyInstance& PreinstallPageCopy() {
  static const CopyInstance instance{"MainWindow",
                                     {"选择框EX1", "选择框EX2", "选择框EX3"},
                                     "标签EX13",
                                     "进度条EX4",
                                     "标签EX14",
                                     "图片按钮EX7",
                                     CopyDirection::kBackup,
                                     WorkerFileList::kPage};
  return instance;
}

const CopyInstance& DataBackupCopy() {
  static const CopyInstance instance =
      DataWindowCopy(kDataBackupWindow, CopyDirection::kBackup, WorkerFileList::kBackup);
  return instance;
}

const CopyInstance& DataRestoreCopy() {
  static const CopyInstance instance =
      DataWindowCopy(kDataRestoreWindow, CopyDirection::kRestore, WorkerFileList::kRestore);
  return instance;
}

std::string CategoryCaption(CopyDirection direction, int category) {
  static const std::array<const char*, kCategoryCount> kBackup = {"当前我的文档备份", "当前收藏夹备份",
                                                                  "当前系统桌面备份"};
  static const std::array<const char*, kCategoryCount> kRestore = {"当前我的文档恢复", "当前我的收藏夹恢复",
                                                                   "当前系统桌面恢复"};
  return Gbk((direction == CopyDirection::kBackup ? kBackup : kRestore).at(category - 1));
}
