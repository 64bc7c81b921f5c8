// A stand-in for the system's Boot Configuration Data editor in Wine tests. It appends its
// arguments, exactly as its command line holds them, as one UTF-8 line to bcdedit_calls.txt
// beside itself, and ends with the number of lines the file then holds. The record is opened
// for appending without sharing, and waited for while another process holds it, so two
// recorders can never write over each other's line.
// With a file bcdedit_swap.txt beside it, it first tries, as another program of the user would,
// to move the bcdedit.exe in its current folder (the forwarder that started it) aside and put
// itself in its place, and appends "swapped" or "refused" to bcdedit_swaps.txt beside itself.
#include <windows.h>

#include <string>

#include "outside/bcdedit/command_line_arguments.h"

namespace {

constexpr int kOpenAttempts = 100;
constexpr DWORD kOpenRetryMs = 50;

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

std::wstring BesideMe(const wchar_t* name) {
  const std::wstring own = OwnPath();
  return own.substr(0, own.find_last_of(L'\\') + 1) + name;
}

HANDLE OpenRecordAlone(const std::wstring& record) {
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    HANDLE file = CreateFileW(record.c_str(), FILE_APPEND_DATA | GENERIC_READ, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (GetLastError() != ERROR_SHARING_VIOLATION) break;
    Sleep(kOpenRetryMs);
  }
  return INVALID_HANDLE_VALUE;
}

int CountLines(HANDLE file) {
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  int lines = 0;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    for (DWORD i = 0; i < read; ++i) lines += buffer[i] == '\n' ? 1 : 0;
  }
  return lines;
}

// True when the forwarder could be moved aside, and another file then put in its place: a
// running program may be renamed, so only a hold that denies deletion keeps it where it is.
bool SwapForwarder() {
  if (!MoveFileExW(L"bcdedit.exe", L"bcdedit.old", MOVEFILE_REPLACE_EXISTING)) return false;
  CopyFileW(OwnPath().c_str(), L"bcdedit.exe", FALSE);
  return true;
}

void AppendLine(const std::wstring& record, const std::string& line) {
  const HANDLE file = OpenRecordAlone(record);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int wmain() {
  if (GetFileAttributesW(BesideMe(L"bcdedit_swap.txt").c_str()) != INVALID_FILE_ATTRIBUTES) {
    AppendLine(BesideMe(L"bcdedit_swaps.txt"), SwapForwarder() ? "swapped\n" : "refused\n");
  }
  HANDLE file = OpenRecordAlone(BesideMe(L"bcdedit_calls.txt"));
  if (file == INVALID_HANDLE_VALUE) return -1;
  const std::string line = Utf8(ArgumentsAfterProgramName(GetCommandLineW())) + "\n";
  DWORD written = 0;
  WriteFile(file, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  const int lines = CountLines(file);
  CloseHandle(file);
  return lines;
}
