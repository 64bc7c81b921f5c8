// Running a command hidden and waiting for it, on the simulated PC.
#include "common/platform/processes.h"
#include "common/platform/system.h"
#include "common/sim/sim_entries.h"
#include "common/sim/sim_paths.h"
#include "common/sim/sim_processes.h"
#include "common/sim/sim_state.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// The program name at the start of a command line: the quoted text, or the first word.
std::string ProgramName(const std::string& command_line) {
  const std::size_t start = command_line.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  if (command_line[start] == '"') {
    const std::size_t end = command_line.find('"', start + 1);
    return command_line.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
  }
  const std::size_t end = command_line.find_first_of(" \t", start);
  return command_line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool IsExistingFile(const PcState& pc, const std::string& path) {
  const auto entry = sim::internal::Resolve(pc, path);
  return entry && sim::internal::IsFile(pc, *entry);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return folder + (folder.ends_with("\\") ? "" : "\\") + name;
}

// The executable file that CreateProcessA starts for a program name: ".exe" is added to a name
// without an extension; a name with a folder is taken as it is, a bare name is looked for in
// the folder of the program that starts it (which is also its current folder), the System
// folder and the Windows folder. The new process's current folder is not searched. Empty when
// there is none.
std::string FindExecutable(const PcState& pc, std::string name) {
  const std::size_t last_separator = name.find_last_of("\\/:");
  const std::size_t base = last_separator == std::string::npos ? 0 : last_separator + 1;
  if (name.find('.', base) == std::string::npos) name += ".exe";
  if (last_separator != std::string::npos) return IsExistingFile(pc, name) ? name : "";
  const auto special = [&pc](int folder) {
    const auto found = pc.system.special_folders.find(folder);
    return found == pc.system.special_folders.end() ? std::string() : found->second;
  };
  for (const std::string& folder :
       {pc.system.program_directory, special(kFolderSystem), special(kFolderWindows)}) {
    if (!folder.empty() && IsExistingFile(pc, InFolder(folder, name))) return InFolder(folder, name);
  }
  return "";
}

std::string FileNamePart(const std::string& path) {
  return path.substr(path.find_last_of("\\/:") + 1);
}

}  // namespace

bool RunProgramHidden(const std::string& command_line, const std::string& current_folder) {
  sim::ProgramRun run{command_line, current_folder, 0};
  std::function<void(const sim::ProgramRun&)> behaviour;
  std::uint32_t process_id = 0;
  std::uint64_t generation = 0;
  {
    LockedPc pc;
    const std::string folder = current_folder.empty() ? pc->system.program_directory : current_folder;
    const auto folder_entry = sim::internal::Resolve(*pc, folder);
    if (!folder_entry || !sim::internal::IsFolder(*pc, *folder_entry)) return false;
    const std::string executable = FindExecutable(*pc, ProgramName(command_line));
    if (executable.empty()) return false;
    process_id = sim::internal::AddProcessTo(*pc, FileNamePart(executable));
    run.at_ms = pc->now_ms;
    pc->runs.push_back(run);
    behaviour = pc->run_behaviour;
    generation = pc->generation;
  }
  if (behaviour) behaviour(run);
  LockedPc pc;
  if (pc->generation != generation) return true;  // the PC was reset meanwhile
  for (sim::internal::ProcessState& process : pc->processes) {
    if (process.id == process_id && !process.exit_code) process.exit_code = 0;
  }
  return true;
}

namespace sim {

std::vector<ProgramRun> ProgramRuns() {
  return LockedPc()->runs;
}

void OnProgramRun(std::function<void(const ProgramRun&)> behaviour) {
  LockedPc()->run_behaviour = std::move(behaviour);
}

}  // namespace sim
