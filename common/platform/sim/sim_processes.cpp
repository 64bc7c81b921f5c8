// Process snapshots and ending processes on the simulated PC, and its process table.
#include "common/platform/sim/sim_processes.h"

#include "common/platform/processes.h"

using sim::internal::LockedPc;
using sim::internal::PcState;
using sim::internal::ProcessState;

namespace {

// Linear search by id; gives nullptr when no process has the id. Ids are unique because
// AddProcessTo never hands out the same one twice.
ProcessState* FindProcess(PcState& pc, std::uint32_t id) {
  for (ProcessState& process : pc.processes) {
    if (process.id == id) return &process;
  }
  return nullptr;
}

}  // namespace

namespace sim::internal {

// Ids rise in steps of 4 from next_process_id. For example, from 100 the next process gets 100 and
// the one after it 104. A new process has no exit code, and that is what marks it as running.
std::uint32_t AddProcessTo(PcState& pc, const std::string& exe_file) {
  const std::uint32_t id = pc.next_process_id;
  pc.next_process_id += 4;
  pc.processes.push_back({id, exe_file, std::nullopt});
  return id;
}

}  // namespace sim::internal

// When snapshot failures are set, the call gives false and out is left untouched. Otherwise out is
// replaced by every process that has no exit code yet.
bool platform::SnapshotProcesses(std::vector<platform::ProcessEntry>& out) {
  LockedPc pc;
  if (pc->snapshot_fails) return false;
  out.clear();
  for (const ProcessState& process : pc->processes) {
    if (!process.exit_code) out.push_back({process.id, process.exe_file});
  }
  return true;
}

// Ending a process only records its exit code. An unknown or already ended process gives false, so
// the first code set is the one kept.
bool platform::OpenAndTerminateProcess(std::uint32_t process_id, std::uint32_t exit_code) {
  LockedPc pc;
  ProcessState* process = FindProcess(*pc, process_id);
  if (process == nullptr || process->exit_code) return false;
  process->exit_code = exit_code;
  return true;
}

std::uint32_t platform::CurrentProcessId() {
  return LockedPc()->program_process_id;
}

namespace sim {

std::uint32_t AddProcess(const std::string& exe_file) {
  LockedPc pc;
  return internal::AddProcessTo(*pc, exe_file);
}

bool ProcessRunning(std::uint32_t process_id) {
  LockedPc pc;
  const ProcessState* process = FindProcess(*pc, process_id);
  return process != nullptr && !process->exit_code;
}

std::optional<std::uint32_t> ProcessExitCode(std::uint32_t process_id) {
  LockedPc pc;
  const ProcessState* process = FindProcess(*pc, process_id);
  // Gives nothing both for an unknown id and for a process that is still running.
  return process == nullptr ? std::nullopt : process->exit_code;
}

void SetSnapshotFails(bool fails) {
  LockedPc()->snapshot_fails = fails;
}

std::uint32_t ProgramProcessId() {
  return LockedPc()->program_process_id;
}

}  // namespace sim
