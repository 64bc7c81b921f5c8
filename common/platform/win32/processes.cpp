/*
 * Lists running processes, ends one by id, and runs a program with its window hidden, waiting
 * until it exits. Snapshot entries are appended to the caller's vector, which is not cleared
 * first.
 */
#include "common/platform/processes.h"

// clang-format off
#include <windows.h>
#include <tlhelp32.h>
// clang-format on

#include <cstring>

#include "common/platform/win32/scoped_handle.h"

bool platform::SnapshotProcesses(std::vector<platform::ProcessEntry>& out) {
  ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return false;
  PROCESSENTRY32 entry = {};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Process32First(snapshot.get(), &entry); more;
       more = Process32Next(snapshot.get(), &entry)) {
    // The exe name stops at its first zero byte and is never read past MAX_PATH characters.
    out.push_back({entry.th32ProcessID, std::string(entry.szExeFile, strnlen(entry.szExeFile, MAX_PATH))});
  }
  return true;
}

bool platform::OpenAndTerminateProcess(std::uint32_t process_id, std::uint32_t exit_code) {
  ScopedHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, process_id));
  // False both when the process cannot be opened for termination and when terminating fails.
  return process && TerminateProcess(process.get(), exit_code);
}

std::uint32_t platform::CurrentProcessId() {
  return GetCurrentProcessId();
}

std::optional<std::uint32_t> platform::RunProgramHidden(const std::string& application,
                                                        const std::string& command_line,
                                                        const std::string& current_folder) {
  STARTUPINFOA startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_HIDE;
  PROCESS_INFORMATION started = {};
  std::string writable_command = command_line;  // CreateProcessA may write into it
  // An empty current_folder passes null, so the child starts in this process's current folder; no
  // handles are inherited.
  if (!CreateProcessA(application.c_str(), writable_command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      current_folder.empty() ? nullptr : current_folder.c_str(), &startup, &started)) {
    return std::nullopt;
  }
  ScopedHandle process(started.hProcess);
  ScopedHandle thread(started.hThread);
  DWORD exit_code = platform::kExitCodeUnknown;
  // Waits with no time limit; a failed wait or exit-code query gives kExitCodeUnknown, which a
  // child exiting with that same code cannot be told apart from.
  if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(process.get(), &exit_code)) {
    return platform::kExitCodeUnknown;
  }
  return exit_code;
}
