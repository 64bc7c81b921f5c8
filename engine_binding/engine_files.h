// The download engine's twelve files, written from the program's own copies at every start: the
// front library to C:\8888, the eleven others to C:\8888\download.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct EngineFile {
  std::string_view folder;  // ends in "\"
  std::string_view name;    // also the embedded file "engine/<name>"
};

// In the order in which they are written.
inline constexpr std::array<EngineFile, 12> kEngineFiles = {{
    {"C:\\8888\\", "xldl.dll"},
    {"C:\\8888\\download\\", "atl71.dll"},
    {"C:\\8888\\download\\", "dl_peer_id.dll"},
    {"C:\\8888\\download\\", "download_engine.dll"},
    {"C:\\8888\\download\\", "id.dat"},
    {"C:\\8888\\download\\", "MiniThunderPlatform.exe"},
    {"C:\\8888\\download\\", "minizip.dll"},
    {"C:\\8888\\download\\", "msvcp71.dll"},
    {"C:\\8888\\download\\", "msvcr71.dll"},
    {"C:\\8888\\download\\", "XLBugHandler.dll"},
    {"C:\\8888\\download\\", "XLBugReport.exe"},
    {"C:\\8888\\download\\", "zlib1.dll"},
}};

// Creates C:\8888 and C:\8888\download as folders only administrators may change and writes
// the twelve files in order, each one whole, replacing what was there. A file that cannot be
// written keeps what it held and the others are still written. When either folder is not ours
// (a junction, or a folder whose rules cannot be made admin-only) nothing is written and the
// engine counts as missing.
void ReleaseEngineFiles();

// True when the last ReleaseEngineFiles made both folders admin-only; until then, and after one
// that could not, the engine must not be used. Safe from any thread.
bool EngineFolderIsOurs();

// The worker thread's routine: ReleaseEngineFiles.
void ReleaseEngineFilesThread();
