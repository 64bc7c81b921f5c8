// The three places that run the user-data copy: the pre-install backup page of MainWindow and
// the two data windows. Each names its window, controls, direction and file list; the copy
// loop is the same for all.
#pragma once

#include <array>
#include <atomic>
#include <string>

#include "userdata/backup_tree.h"

enum class CopyDirection { kBackup, kRestore };          // user folder to tree, or back
enum class WorkerFileList { kPage, kBackup, kRestore };  // page_backup_files, backup_files, restore_files

struct CopyInstance {
  const char* window;
  std::array<const char*, kCategoryCount> boxes;  // check boxes of categories 1 to 3
  const char* status;                             // status line
  const char* bar;                                // progress bar, 0 to 100
  const char* percent;                            // percent text
  const char* start;                              // start control, disabled for the run
  CopyDirection direction;
  WorkerFileList list;

  // From the click that starts a run until its worker has ended; a second run of the same
  // instance is refused meanwhile. Kept in the program state, so every run starts with none.
  std::atomic<bool>& running() const;
};

const CopyInstance& PreinstallPageCopy();
const CopyInstance& DataBackupCopy();
const CopyInstance& DataRestoreCopy();

// The category's status caption for the direction (GBK), such as 当前我的文档备份.
std::string CategoryCaption(CopyDirection direction, int category);
