// Running a command hidden and waiting for it, on the simulated PC.
#include "common/platform/processes.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_processes.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// True only when the path resolves to a file; a folder at that path does not count.
bool IsExistingFile(const PcState& pc, const std::string& path) {
  const auto entry = sim::internal::Resolve(pc, path);
  return entry && sim::internal::IsFile(pc, *entry);
}

// Takes the part after the last "\\", "/" or ":". With none of these, npos + 1 wraps to 0 and the
// whole path is kept. For example, "C:\\a\\b.exe" gives "b.exe".
std::string FileNamePart(const std::string& path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

// What CreateProcess needs: the folder and the executable file.
bool CanStart(const PcState& pc, const sim::ProgramRun& run) {
  // An empty folder stands for the program's own folder.
  const std::string folder = run.folder.empty() ? pc.system.program_directory : run.folder;
  const auto folder_entry = sim::internal::Resolve(pc, folder);
  return folder_entry && sim::internal::IsFolder(pc, *folder_entry) && IsExistingFile(pc, run.application);
}

}  // namespace

// Works in locked stages and calls the test's hooks between them without the lock, so a hook can
// call back into the simulated PC.
std::optional<std::uint32_t> platform::RunProgramHidden(const std::string& application,
                                                        const std::string& command_line,
                                                        const std::string& current_folder) {
  // process_id and at_ms stay 0 until the start is allowed, and that is what the start check sees.
  sim::ProgramRun run{application, command_line, current_folder, 0, 0};
  std::function<bool(const sim::ProgramRun&)> start_check;
  {
    LockedPc pc;
    if (!CanStart(*pc, run)) return std::nullopt;
    start_check = pc->start_check;
  }
  // A refused start returns before any process is added or any run is recorded.
  if (start_check && !start_check(run)) return std::nullopt;
  std::function<void(const sim::ProgramRun&)> behaviour;
  std::uint64_t generation = 0;
  {
    LockedPc pc;
    // The process is listed under the executable's file name only, so a snapshot taken during the
    // behaviour shows it that way.
    run.process_id = sim::internal::AddProcessTo(*pc, FileNamePart(application));
    run.at_ms = pc->now_ms;
    pc->runs.push_back(run);
    behaviour = pc->run_behaviour;
    // The generation is kept so that a reset during the behaviour can be noticed afterwards.
    generation = pc->generation;
  }
  if (behaviour) behaviour(run);
  LockedPc pc;
  if (pc->generation != generation) return 0;  // the PC was reset meanwhile
  for (sim::internal::ProcessState& process : pc->processes) {
    if (process.id != run.process_id) continue;
    // A process that the behaviour did not end exits with 0. One it ended keeps its code:
    // OpenAndTerminateProcess(id, 3) makes this call give 3.
    if (!process.exit_code) process.exit_code = 0;
    return process.exit_code;
  }
  return 0;
}

namespace sim {

std::vector<ProgramRun> ProgramRuns() {
  return LockedPc()->runs;
}

void OnProgramRun(std::function<void(const ProgramRun&)> behaviour) {
  LockedPc()->run_behaviour = std::move(behaviour);
}

void OnProgramStart(std::function<bool(const ProgramRun&)> allows) {
  LockedPc()->start_check = std::move(allows);
}

}  // namespace sim
