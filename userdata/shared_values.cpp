/*
 * Thin accessors over the program state. ProgramList maps a WorkerFileList to its program-wide
 * list; kRestore, and any value outside the switch, falls through to restore_files.
 */
#include "userdata/shared_values.h"

#include "app/state/program_state.h"

namespace {

SharedTexts& ProgramList(ProgramState& state, WorkerFileList list) {
  switch (list) {
    case WorkerFileList::kPage: return state.page_backup_files;
    case WorkerFileList::kBackup: return state.backup_files;
    case WorkerFileList::kRestore: break;
  }
  return state.restore_files;
}

}  // namespace

std::string CurrentDataDir() {
  return State().data_dir;
}

void SetBusyState(int value) {
  State().busy_state = value;
}

void PublishFileList(WorkerFileList list, std::vector<std::string> files) {
  ProgramList(State(), list).Replace(std::move(files));
}
