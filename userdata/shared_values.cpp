#include "userdata/shared_values.h"

#include <mutex>

#include "app/state/program_state.h"

namespace {

std::mutex& ListsLock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::string>& ProgramList(ProgramState& state, WorkerFileList list) {
  switch (list) {
    case WorkerFileList::kPage: return state.page_backup_files;
    case WorkerFileList::kBackup: return state.backup_files;
    case WorkerFileList::kRestore: break;
  }
  return state.restore_files;
}

}  // namespace

std::string CurrentDataDir() {
  return GlobalsExist() ? State().data_dir : std::string();
}

void SetBusyState(int value) {
  if (GlobalsExist()) State().busy_state = value;
}

void PublishFileList(WorkerFileList list, std::vector<std::string> files) {
  std::lock_guard<std::mutex> lock(ListsLock());
  if (GlobalsExist()) ProgramList(State(), list).swap(files);
}
