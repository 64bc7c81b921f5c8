// Processes: snapshots, ending a process, running a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct ProcessEntry {
  std::uint32_t process_id = 0;
  std::string exe_file;  // the executable's file name only, as the snapshot gives it
};

// CreateToolhelp32Snapshot + Process32First/Next. False when no snapshot can be taken.
bool SnapshotProcesses(std::vector<ProcessEntry>& out);

// OpenProcess(PROCESS_TERMINATE) + TerminateProcess. False when the process cannot be opened
// or ended (an id of 0, a process that is gone).
bool OpenAndTerminateProcess(std::uint32_t process_id, std::uint32_t exit_code);

// The Windows GetCurrentProcessId.
std::uint32_t CurrentProcessId();

// CreateProcessA with a hidden window: starts the executable at application, a full path that
// is never looked for along a search path, with the whole command line (whose first word names
// the program, as programs expect) in the given current folder, then waits for the process to
// end, without a time-out. Gives the process's exit code (kExitCodeUnknown when Windows would not
// tell it), or nothing when it could not be started.
inline constexpr std::uint32_t kExitCodeUnknown = 0xFFFFFFFF;
std::optional<std::uint32_t> RunProgramHidden(const std::string& application, const std::string& command_line,
                                              const std::string& current_folder);

}  // namespace platform
