// The one function download_engine.dll exports for the host process: the engine's tasks, over
// the transfer core with the Windows HTTP stack, answering the front library's requests.
#pragma once

#include <cstdint>

// The name the host looks the function up by.
inline constexpr char kEngineAnswerName[] = "LanshiEngineAnswer";

// Answers one encoded request into reply; returns the reply's size, or 0 when it does not fit
// into reply_capacity bytes.
using EngineAnswerFunction = std::uint32_t (*)(const char* request, std::uint32_t request_size, char* reply,
                                               std::uint32_t reply_capacity);
