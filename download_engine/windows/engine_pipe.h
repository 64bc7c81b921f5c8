// The local channel between the engine's front library and its host process: a named pipe per
// user that only that user (and the system) may open, carrying length-prefixed messages.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine_pipe {

// "\\.\pipe\lanshi-download-engine-<the user's SID>"; empty when the user cannot be found.
std::wstring PipeName();

// Creates one instance of the pipe, open to the current user and the system alone, and writable
// only from this process's integrity level up (an elevated host is not driven from a process
// that is not elevated). The first instance fails while another process holds the name.
// INVALID_HANDLE_VALUE on failure.
HANDLE CreateInstance(const std::wstring& name, bool first);

// Opens the host's end, waiting up to wait_ms while every instance is busy.
HANDLE Open(const std::wstring& name, DWORD wait_ms);

bool WriteMessage(HANDLE pipe, std::string_view message);
// The next message, or nothing when the pipe broke or the message is too large.
std::optional<std::string> ReadMessage(HANDLE pipe);

}  // namespace engine_pipe
