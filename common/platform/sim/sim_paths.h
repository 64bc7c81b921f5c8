// Windows paths on the simulated PC: how a GBK path such as "C:\Docs\a.txt" is taken apart and
// where it lives in the host folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/platform/sim/sim_state.h"

namespace sim::internal {

// A path taken apart: the drive letter (upper case) and the names below its root, in UTF-8.
struct WindowsPath {
  char drive = 0;
  std::vector<std::string> names;
  bool trailing_separator = false;  // the text ended in "\" after a name
};

// Parses a GBK path as Windows does: "X:\..." is absolute, "\..." is on the current folder's
// drive, anything else is relative to the current folder; "/" counts as "\", repeated
// separators as one, and "." and ".." names are resolved (".." at a root stays there). Nothing
// for an empty text and for network and device paths.
std::optional<WindowsPath> ParseWindowsPath(std::string_view gbk_path, std::string_view current_folder);

// The GBK text of a parsed path: "X:\" followed by its names joined by "\".
std::string WindowsPathText(const WindowsPath& path);

// Where a path lives on the host.
struct HostEntry {
  std::filesystem::path host;  // existing names in their stored spelling, the others as given
  std::string key;             // identity of the entry: the host path with ASCII letters lower-cased
  std::string name;            // the last name in UTF-8; empty for a drive root
  // The key and real name of each name on the path that is too long in UTF-8 for a host name,
  // and so is stored under a host name of its own: "\" and a number, which no Windows name can
  // be. Recorded in PcState::long_names when the entry is made (RecordLongNames).
  std::vector<std::pair<std::string, std::string>> long_names;
  bool trailing_separator = false;
  bool IsRoot() const { return name.empty(); }
};

// The longest path an ANSI call takes, in UTF-16 units: what the call's conversion buffer holds
// besides the terminating NUL.
inline constexpr std::size_t kMaxAnsiPathUnits = 260;

// The longest name a file or folder may have, in UTF-16 units.
inline constexpr std::size_t kMaxNameUnits = 255;

// True for a host name that stands for a longer name (see HostEntry::long_names).
bool IsLongNameStandIn(std::string_view host_name);

// Resolves a GBK path against the PC's drives, matching each name without regard to ASCII
// case. Nothing when the path cannot be parsed, its drive does not exist, or it is longer than
// an ANSI call takes.
std::optional<HostEntry> Resolve(const PcState& pc, std::string_view gbk_path);

// Resolve without the length limit, for the test API's shortcuts.
std::optional<HostEntry> ResolveAnyLength(const PcState& pc, std::string_view gbk_path);

// The length of a UTF-8 text in UTF-16 units.
std::size_t Utf16Units(std::string_view utf8);

// GbkToUtf8, and ConvertEncoding from UTF-8 to GBK (empty when GBK cannot hold the text), with
// ASCII text, which both spell alike, passed through as it is.
std::string Utf8OfGbk(std::string_view gbk);
std::string GbkOfUtf8(std::string_view utf8);

// A name as the ANSI calls give it: GBK, with "?" in place of each character GBK lacks.
std::string AnsiNameOfUtf8(std::string_view utf8);

// A text as a Windows ANSI call receives it: up to its first NUL.
std::string_view AsCText(std::string_view text);

// The host path's identity key (ASCII letters lower-cased).
std::string PathKey(const std::filesystem::path& host);

// The identity key of the entry called name in the folder whose key is folder_key: the same as
// PathKey(folder / name).
std::string ChildKey(std::string_view folder_key, std::string_view name);

// True when the names are equal without regard to ASCII case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// True for a name that Windows lets a file or folder have (no \ / : * ? " < > | or control
// characters, and no longer than kMaxNameUnits).
bool IsValidName(std::string_view utf8_name);

}  // namespace sim::internal
