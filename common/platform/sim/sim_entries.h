// Files and folders of the simulated PC as Windows sees them: attributes, locks, and the
// checks that Windows makes before it creates, replaces or deletes one. Callers hold the lock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

namespace sim::internal {

// FILE_ATTRIBUTE_NORMAL: what GetFileAttributesA gives for a file without any other attribute.
inline constexpr std::uint32_t kAttrNormal = 0x80;

// The entry of an existing host file or folder.
HostEntry EntryAt(const std::filesystem::path& host);

// GetFileAttributesA of an entry; kInvalidAttributes when it is not there. A file named with a
// trailing "\" is not found.
std::uint32_t AttributesOf(const PcState& pc, const HostEntry& entry);

// An entry of a host folder, with its attributes as AttributesOf gives them.
struct ListedEntry {
  std::string name;  // UTF-8
  std::uint32_t attributes = 0;
};

// The entries of a host folder in the host's order, each under its real name, without "." and
// ".."; nothing when the folder cannot be opened.
std::optional<std::vector<ListedEntry>> ListFolder(const PcState& pc, const std::filesystem::path& folder);

bool IsFolder(const PcState& pc, const HostEntry& entry);
bool IsFile(const PcState& pc, const HostEntry& entry);

// True when the entry's parent folder exists.
bool ParentIsFolder(const HostEntry& entry);

// True when a file may be created at the entry, or the file there replaced: a valid name in an
// existing folder, not a folder, not in use, and none of the refused attributes. CreateFileA
// with CREATE_ALWAYS and normal attributes refuses read-only, hidden and system files; CopyFileA
// refuses read-only and hidden targets.
bool CanReplaceFile(const PcState& pc, const HostEntry& entry, std::uint32_t refused_attributes);

// True for a file that may be opened for writing or deleted: it exists, is not in use and is
// not read-only.
bool IsWritableFile(const PcState& pc, const HostEntry& entry);

// True for a file open elsewhere in a way that denies writing it: locked, or held.
bool IsInUse(const PcState& pc, const std::string& key);

// Whether a write is held to its drive's free space.
enum class Room { kLimited, kUnlimited };

// Writes the host file and gives it the attributes; the drive's free space then falls by what
// the file takes beyond what it took before (a file takes its size in whole KB). A limited
// write that does not fit writes what fits, as a full disk leaves a file cut short, and gives
// false; so does a host that refuses. An unlimited write (the test shortcuts) never runs out of
// room and leaves the free space at 0 at worst.
bool StoreFile(PcState& pc, const HostEntry& entry, std::string_view bytes, std::uint32_t attributes,
               Room room = Room::kLimited);

// True when both entries lie on one drive.
bool OnOneDrive(PcState& pc, const HostEntry& first, const HostEntry& second);

// Gives back to its drive the room a file takes, before it is removed.
void FreeRoomOf(PcState& pc, const HostEntry& entry);

// True for a file open elsewhere without read sharing: it cannot even be read.
bool IsUnshared(const PcState& pc, const std::string& key);

// Reads a host file; false when it cannot be read.
bool LoadFile(const HostEntry& entry, std::string& bytes);

// Forgets the attributes and real names of an entry that was removed and of everything below it.
void ForgetEntries(PcState& pc, const std::string& key);

// Records the real names of the entry's names that are stored under host names of their own,
// once the entry is made; a name already recorded keeps its spelling.
void RecordLongNames(PcState& pc, const HostEntry& entry);

// Creates the whole folder path on the host, as a test shortcut.
void StoreFolders(const std::filesystem::path& host);

}  // namespace sim::internal
