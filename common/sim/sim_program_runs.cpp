// Running a command hidden and waiting for it, on the simulated PC.
#include "common/platform/processes.h"
#include "common/sim/sim_entries.h"
#include "common/sim/sim_paths.h"
#include "common/sim/sim_processes.h"
#include "common/sim/sim_state.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

bool IsExistingFile(const PcState& pc, const std::string& path) {
  const auto entry = sim::internal::Resolve(pc, path);
  return entry && sim::internal::IsFile(pc, *entry);
}

// find_last_of gives npos without a separator, and npos + 1 wraps to 0, so "C:\\tools\\x.exe" and
// "C:x.exe" both give "x.exe", and "x.exe" stays whole.
std::string FileNamePart(const std::string& path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

}  // namespace

// Returns false only when the working folder (the program directory when current_folder is empty)
// or the application file is missing; otherwise it records the run, starts a process named by the
// file part and returns true.
bool RunProgramHidden(const std::string& application, const std::string& command_line,
                      const std::string& current_folder) {
  sim::ProgramRun run{application, command_line, current_folder, 0};
  std::function<void(const sim::ProgramRun&)> behaviour;
  std::uint32_t process_id = 0;
  std::uint64_t generation = 0;
  {
    LockedPc pc;
    const std::string folder = current_folder.empty() ? pc->system.program_directory : current_folder;
    const auto folder_entry = sim::internal::Resolve(*pc, folder);
    if (!folder_entry || !sim::internal::IsFolder(*pc, *folder_entry)) return false;
    if (!IsExistingFile(*pc, application)) return false;
    process_id = sim::internal::AddProcessTo(*pc, FileNamePart(application));
    run.at_ms = pc->now_ms;
    pc->runs.push_back(run);
    behaviour = pc->run_behaviour;
    generation = pc->generation;
  }
  // The lock is released first, so the behaviour runs without it held and works on copies of the
  // run.
  if (behaviour) behaviour(run);
  LockedPc pc;
  if (pc->generation != generation) return true;  // the PC was reset meanwhile
  // An exit code the behaviour already set is kept; otherwise the started process ends with 0.
  for (sim::internal::ProcessState& process : pc->processes) {
    if (process.id == process_id && !process.exit_code) process.exit_code = 0;
  }
  return true;
}

namespace sim {

// Returns a copy taken under the lock.
std::vector<ProgramRun> ProgramRuns() {
  return LockedPc()->runs;
}

void OnProgramRun(std::function<void(const ProgramRun&)> behaviour) {
  LockedPc()->run_behaviour = std::move(behaviour);
}

}  // namespace sim
