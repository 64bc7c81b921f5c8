// A stand-in for the system's Boot Configuration Data editor in Wine tests. It appends its
// arguments, exactly as its command line holds them, as one UTF-8 line to bcdedit_calls.txt
// beside itself and ends with exit code 0. A test makes a call fail through bcdedit_fails.txt
// beside it: each line "CODE TEXT" makes a call whose arguments hold TEXT end with CODE, after
// its line is recorded. Recorders that run at the same time take turns through a named mutex,
// so each line is appended whole, after the lines before it; a line that cannot be recorded
// ends the call with exit code -1.
// With a file bcdedit_swap.txt beside it, it first tries, as another program of the user would,
// to move the bcdedit.exe in its current folder (the forwarder that started it) aside and put
// itself in its place, and appends "swapped" or "refused" to bcdedit_swaps.txt beside itself.
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bcdedit_forwarder/command_line_arguments.h"

namespace {

constexpr wchar_t kMutexName[] = L"Local\\lanshi-bcdedit-recorder";
constexpr int kRecordFailed = -1;

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? size : 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.resize(bytes.size() - 1);
  return bytes;
}

std::wstring OwnPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::wstring(path, length);
}

// The path of a file beside this program.
std::wstring BesideProgram(const wchar_t* name) {
  const std::wstring program = OwnPath();
  return program.substr(0, program.find_last_of(L'\\') + 1) + name;
}

// Appends the line at the record's end; false when it was not written whole.
bool Append(const std::wstring& record, const std::string& line) {
  HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool whole = WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr) &&
                     written == line.size();
  const bool closed = CloseHandle(file);
  return whole && closed;
}

// Appends the line while holding the recorders' mutex.
bool AppendInTurn(const std::wstring& record, const std::string& line) {
  HANDLE mutex = CreateMutexW(nullptr, FALSE, kMutexName);
  if (mutex == nullptr) return false;
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  // An abandoned mutex is owned all the same; its last owner ended before it appended.
  const bool owned = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
  const bool appended = owned && Append(record, line);
  if (owned) ReleaseMutex(mutex);
  CloseHandle(mutex);
  return appended;
}

// The exit code bcdedit_fails.txt gives a call with these arguments: 0 when no line matches.
int ExitCodeFor(const std::string& arguments) {
  std::ifstream rules(std::filesystem::path(BesideProgram(L"bcdedit_fails.txt")));
  std::string rule;
  while (std::getline(rules, rule)) {
    const std::size_t blank = rule.find(' ');
    if (blank == std::string::npos) continue;
    const std::string text = rule.substr(blank + 1);
    if (!text.empty() && arguments.find(text) != std::string::npos) return std::atoi(rule.c_str());
  }
  return 0;
}

// True when the forwarder could be moved aside, and another file then put in its place: a
// running program may be renamed, so only a hold that denies deletion keeps it where it is.
bool SwapForwarder() {
  if (!MoveFileExW(L"bcdedit.exe", L"bcdedit.old", MOVEFILE_REPLACE_EXISTING)) return false;
  CopyFileW(OwnPath().c_str(), L"bcdedit.exe", FALSE);
  return true;
}

}  // namespace

int wmain() {
  if (GetFileAttributesW(BesideProgram(L"bcdedit_swap.txt").c_str()) != INVALID_FILE_ATTRIBUTES) {
    AppendInTurn(BesideProgram(L"bcdedit_swaps.txt"), SwapForwarder() ? "swapped\n" : "refused\n");
  }
  const std::string arguments = Utf8(ArgumentsAfterProgramName(GetCommandLineW()));
  if (!AppendInTurn(BesideProgram(L"bcdedit_calls.txt"), arguments + "\n")) return kRecordFailed;
  return ExitCodeFor(arguments);
}
