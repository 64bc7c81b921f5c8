/*
 * Looks up a process id by its executable's file name in a snapshot of running processes, and ends
 * processes by id with exit code 0, through the platform process layer. Snapshot names are cut at
 * their first NUL and to 256 bytes before they are compared.
 */
#include "common/process_helpers.h"

#include <vector>

#include "common/platform/processes.h"
#include "common/text/gbk_text.h"

namespace {

// The snapshot's file-name field holds at most 260 bytes; the name is taken up to its first
// NUL and at most 256 bytes.
std::string SnapshotName(const std::string& exe_file) {
  std::string name = exe_file.substr(0, exe_file.find('\0'));
  return name.size() > 256 ? name.substr(0, 256) : name;
}

}  // namespace

int FindProcessIdByName(const std::string& executable_name, bool exact) {
  std::vector<platform::ProcessEntry> processes;
  if (!platform::SnapshotProcesses(processes)) return 0;
  // The wanted name is lowered once, outside the loop; each snapshot name is lowered only when not
  // exact. A failed snapshot and a name not found both give 0.
  const std::string wanted = exact ? executable_name : ToLowerCase(executable_name);
  for (const platform::ProcessEntry& entry : processes) {
    std::string name = SnapshotName(entry.exe_file);
    if (!exact) name = ToLowerCase(name);
    if (name == wanted) return static_cast<int>(entry.process_id);
  }
  return 0;
}

bool TerminateProcessById(int process_id) {
  return platform::OpenAndTerminateProcess(static_cast<std::uint32_t>(process_id), 0);
}

bool TerminateProcessById() {
  return TerminateProcessById(lanshi::GetCurrentProcessId());
}

int lanshi::GetCurrentProcessId() {
  return static_cast<int>(platform::CurrentProcessId());
}
