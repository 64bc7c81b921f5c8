// Runs the Boot Configuration Data editor of the running Windows with this program's own
// arguments and ends with its exit code. A 32-bit process on 64-bit Windows sees System32
// redirected to the 32-bit system folder, which has no editor, so it reaches the native one
// through Sysnative.
#include <windows.h>

#include <cstdio>
#include <string>

#include "outside/bcdedit/command_line_arguments.h"

namespace {

bool RunsUnderWow64() {
  BOOL wow64 = FALSE;
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// The full path of the system's editor, such as C:\Windows\System32\bcdedit.exe.
std::wstring SystemEditorPath() {
  wchar_t folder[MAX_PATH];
  if (RunsUnderWow64()) {
    const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return L"";
    return std::wstring(folder) + L"\\Sysnative\\bcdedit.exe";
  }
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return L"";
  return std::wstring(folder) + L"\\bcdedit.exe";
}

// Starts the editor with this program's arguments, on this program's standard handles.
bool StartEditor(const std::wstring& editor, PROCESS_INFORMATION& process) {
  std::wstring command_line = L"\"" + editor + L"\"" + ArgumentsAfterProgramName(GetCommandLineW());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // The editor writes where this program writes, also when that was redirected.
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  return !editor.empty() && CreateProcessW(editor.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                                           nullptr, nullptr, &startup, &process);
}

}  // namespace

int wmain() {
  PROCESS_INFORMATION process{};
  if (!StartEditor(SystemEditorPath(), process)) {
    std::fwprintf(stderr, L"bcdedit: the system's editor cannot be started (error %lu)\n", GetLastError());
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(exit_code);
}
