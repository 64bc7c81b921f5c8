// Runs the Boot Configuration Data editor of the running Windows with this program's own
// arguments and ends with its exit code. A 32-bit process on 64-bit Windows sees System32
// redirected to the 32-bit system folder, which has no editor, so it reaches the native one
// through Sysnative.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bcdedit_forwarder/command_line_arguments.h"
#include "bcdedit_forwarder/same_drive.h"

namespace {

bool RunsUnderWow64() {
  BOOL wow64 = FALSE;
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

using FolderQuery = UINT(WINAPI*)(LPWSTR, UINT);

// GetSystemWindowsDirectoryW or GetSystemDirectoryW; "" when the path does not fit.
std::wstring QueryFolder(FolderQuery query) {
  wchar_t folder[MAX_PATH];
  const UINT length = query(folder, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? L"" : std::wstring(folder, length);
}

// The full path of the system's editor, such as C:\Windows\System32\bcdedit.exe. The Windows
// folder is the shared one, never a Remote Desktop user's private folder. "" when the Windows
// and System folders are unknown or on different drives: the boot entry names the System
// folder's drive and the boot files lie at the Windows folder's, so an entry made then would
// lead nowhere.
std::wstring SystemEditorPath() {
  const std::wstring windows = QueryFolder(GetSystemWindowsDirectoryW);
  const std::wstring system = QueryFolder(GetSystemDirectoryW);
  if (!OnOneDrive(windows, system)) return L"";
  return RunsUnderWow64() ? windows + L"\\Sysnative\\bcdedit.exe" : system + L"\\bcdedit.exe";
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
  return CreateProcessW(editor.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process);
}

}  // namespace

int wmain() {
  const std::wstring editor = SystemEditorPath();
  if (editor.empty()) {
    std::fwprintf(stderr, L"bcdedit: the Windows and System folders are unknown or on different drives\n");
    return 1;
  }
  PROCESS_INFORMATION process{};
  if (!StartEditor(editor, process)) {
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
