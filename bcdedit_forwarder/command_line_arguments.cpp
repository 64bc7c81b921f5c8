/*
 * Returns a pointer into the same command line just past the program name: after its closing
 * quote, or at the first blank or tab.
 */
#include "bcdedit_forwarder/command_line_arguments.h"

#include <cwchar>

const wchar_t* ArgumentsAfterProgramName(const wchar_t* command_line) {
  if (*command_line == L'"') {
    const wchar_t* close = std::wcschr(command_line + 1, L'"');
    return close == nullptr ? L"" : close + 1;
  }
  while (*command_line != L'\0' && *command_line != L' ' && *command_line != L'\t') ++command_line;
  return command_line;
}
