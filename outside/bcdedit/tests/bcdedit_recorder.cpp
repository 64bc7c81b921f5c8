// A stand-in for the system's Boot Configuration Data editor in Wine tests. It appends its
// arguments, exactly as its command line holds them, as one UTF-8 line to bcdedit_calls.txt
// beside itself, and ends with the number of lines the file then holds.
#include <windows.h>

#include <fstream>
#include <string>

#include "outside/bcdedit/command_line_arguments.h"

namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string bytes(size > 0 ? size : 1, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
  bytes.resize(bytes.size() - 1);
  return bytes;
}

std::wstring RecordPath() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, length);
  return folder.substr(0, folder.find_last_of(L'\\') + 1) + L"bcdedit_calls.txt";
}

}  // namespace

int wmain() {
  const std::wstring record = RecordPath();
  {
    std::ofstream out(record.c_str(), std::ios::binary | std::ios::app);
    out << Utf8(ArgumentsAfterProgramName(GetCommandLineW())) << '\n';
  }
  std::ifstream in(record.c_str(), std::ios::binary);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  return lines;
}
