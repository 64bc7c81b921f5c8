#include "userdata/copy_instances.h"

#include "common/text/encoding.h"
#include "layout_names/MainWindow.h"

CopyInstance& PreinstallPageCopy() {
  namespace page = main_window;
  static CopyInstance instance{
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

CopyInstance& DataBackupCopy() {
  namespace window = data_backup_window;
  static CopyInstance instance{
      window::kWindow,        {window::kDocumentsBox, window::kFavoritesBox, window::kDesktopBox},
      window::kStatusLabel,   window::kBar,
      window::kPercentLabel,  window::kStartButton,
      CopyDirection::kBackup, WorkerFileList::kBackup};
  return instance;
}

CopyInstance& DataRestoreCopy() {
  namespace window = data_restore_window;
  static CopyInstance instance{
      window::kWindow,         {window::kDocumentsBox, window::kFavoritesBox, window::kDesktopBox},
      window::kStatusLabel,    window::kBar,
      window::kPercentLabel,   window::kStartButton,
      CopyDirection::kRestore, WorkerFileList::kRestore};
  return instance;
}

std::string CategoryCaption(CopyDirection direction, int category) {
  static const std::array<const char*, kCategoryCount> kBackup = {"当前我的文档备份", "当前收藏夹备份",
                                                                  "当前系统桌面备份"};
  static const std::array<const char*, kCategoryCount> kRestore = {"当前我的文档恢复", "当前我的收藏夹恢复",
                                                                   "当前系统桌面恢复"};
  return Gbk((direction == CopyDirection::kBackup ? kBackup : kRestore).at(category - 1));
}
