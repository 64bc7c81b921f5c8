// Finding a running process by its executable's file name, and ending a process.
#pragma once

#include <cstdint>
#include <string>

// Id of the first process in the snapshot whose executable file name equals the name (ASCII
// letters compared without case unless exact), or 0.
int FindProcessIdByName(const std::string& executable_name, bool exact = false);

// Ends the process (the calling one when no id is given) with exit code 0; true when the end
// was requested successfully.
bool TerminateProcessById(int process_id);
bool TerminateProcessById();

namespace lanshi {

// The id of the calling process (the Windows GetCurrentProcessId). In a namespace of its own,
// so that files which include <windows.h> see both.
int GetCurrentProcessId();

}  // namespace lanshi
