/*
 * Implements the entry helpers of the simulated PC. Windows attributes are worked out from the
 * kind of host entry at each path plus the bits stored per path key in the PC state. Folder
 * listings map host names back to real names through the recorded long names. StoreFile charges a
 * file's size in whole KB against the free space of the drive whose host folder holds it, and
 * FreeRoomOf gives that room back before a file is removed. ForgetEntries clears the stored
 * attributes, names and admin-only marks under a removed key, and every function expects the
 * caller to hold the PC lock and pass its state.
 */
#include "common/platform/sim/sim_entries.h"

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "common/platform/files.h"

namespace sim::internal {
namespace {

// A key with nothing stored gets otherwise; a stored 0 comes back as 0, which AttributesOfKind
// turns into kAttrNormal for a file.
std::uint32_t StoredAttributes(const PcState& pc, const std::string& key, std::uint32_t otherwise) {
  const auto found = pc.attributes.find(key);
  return found == pc.attributes.end() ? otherwise : found->second;
}

// Erases key and every key below it from a set or map ordered by key.
template <typename Keyed, typename KeyOf>
void EraseTree(Keyed& keyed, const std::string& key, KeyOf key_of) {
  // Keys below key are those starting with key plus "/". The container is ordered, so they sit
  // together from lower_bound onward, and the loop stops at the first key without that prefix; a
  // sibling such as "a/bc" next to "a/b" is kept.
  keyed.erase(key);
  const std::string below = key + "/";
  auto it = keyed.lower_bound(below);
  while (it != keyed.end() && key_of(*it).starts_with(below)) it = keyed.erase(it);
}

// The attributes of an entry of the given kind (links followed), link telling whether a folder
// is reached through a link.
constexpr bool kNotThroughALink = false;
// A folder gets kAttrDirectory plus its stored bits, and kAttrReparsePoint when reached through a
// link. A file with nothing stored reads as archive, and one stored as 0 reads as kAttrNormal, so
// a file stored as read-only alone reads without archive. Any other kind gives kInvalidAttributes.
std::uint32_t AttributesOfKind(const PcState& pc, const std::string& key, std::filesystem::file_type kind,
                               bool link) {
  if (kind == std::filesystem::file_type::directory) {
    return platform::kAttrDirectory | (link ? platform::kAttrReparsePoint : 0) | StoredAttributes(pc, key, 0);
  }
  if (kind != std::filesystem::file_type::regular) return platform::kInvalidAttributes;
  const std::uint32_t attributes = StoredAttributes(pc, key, platform::kAttrArchive);
  return attributes == 0 ? kAttrNormal : attributes;
}

// The listing tells a plain folder or file, whose attributes then follow from its kind alone; a
// link, or an entry of a kind the listing leaves open, is looked up.
std::uint32_t ListedAttributes(const PcState& pc, const std::filesystem::path& folder, std::string_view name,
                               unsigned char listed_type, const std::string& folder_key) {
  // d_type may be DT_LNK or DT_UNKNOWN; those entries go through AttributesOf, which checks the
  // host entry and follows links.
  if (listed_type == DT_DIR || listed_type == DT_REG) {
    const auto kind =
        listed_type == DT_DIR ? std::filesystem::file_type::directory : std::filesystem::file_type::regular;
    return AttributesOfKind(pc, ChildKey(folder_key, name), kind, kNotThroughALink);
  }
  return AttributesOf(pc, EntryAt(folder / name));
}

// The name that a host name in the folder whose key is folder_key stands for; nothing for a
// host name of our own that stands for no name.
std::optional<std::string> RealName(const PcState& pc, std::string_view folder_key,
                                    std::string_view host_name) {
  // A host name for which IsLongNameStandIn is false is its own real name. Otherwise the real name
  // is looked up under the child's key, and with no record the entry is left out of the listing.
  if (!IsLongNameStandIn(host_name)) return std::string(host_name);
  const auto found = pc.long_names.find(ChildKey(folder_key, host_name));
  if (found == pc.long_names.end()) return std::nullopt;
  return found->second;
}

// The drive whose host folder holds a host path; nullptr for a path outside every drive.
DriveState* DriveOfHost(PcState& pc, const std::filesystem::path& host) {
  // The first component below the root must be one character, the drive letter. A path outside the
  // root starts with ".." and is rejected, and the root itself gives "." and finds no drive.
  const std::filesystem::path relative = host.lexically_relative(pc.root);
  if (relative.empty() || relative.begin()->string().size() != 1) return nullptr;
  const auto found = pc.drives.find(relative.begin()->string()[0]);
  return found == pc.drives.end() ? nullptr : &found->second;
}

// The size of a host file; 0 when there is none.
std::uintmax_t FileBytesOnHost(const std::filesystem::path& host) {
  // A missing path, a folder or a host error gives 0, so a file that does not yet exist takes no
  // room before it is written.
  std::error_code error;
  if (!std::filesystem::is_regular_file(host, error)) return 0;
  const std::uintmax_t size = std::filesystem::file_size(host, error);
  return error ? 0 : size;
}

// The room a file of that size takes: whole KB.
std::int64_t KbTaken(std::uintmax_t bytes) {
  // Rounds up: 0 bytes take 0 KB, 1 to 1024 bytes take 1 KB, and 1025 bytes take 2 KB.
  return static_cast<std::int64_t>((bytes + 1023) / 1024);
}

}  // namespace

// Only host, key and name are set; trailing_separator and long_names keep their defaults.
HostEntry EntryAt(const std::filesystem::path& host) {
  HostEntry entry;
  entry.host = host;
  entry.key = PathKey(host);
  entry.name = host.filename().string();
  return entry;
}

std::uint32_t AttributesOf(const PcState& pc, const HostEntry& entry) {
  std::error_code error;
  // status follows links, so kind is that of the target; a broken link gives not_found, which
  // AttributesOfKind turns into kInvalidAttributes.
  const auto kind = std::filesystem::status(entry.host, error).type();
  const bool link =
      kind == std::filesystem::file_type::directory && std::filesystem::is_symlink(entry.host, error);
  // A trailing separator is accepted only on a folder: "a.txt\" gives kInvalidAttributes even when
  // a.txt exists.
  if (entry.trailing_separator && kind != std::filesystem::file_type::directory)
    return platform::kInvalidAttributes;
  return AttributesOfKind(pc, entry.key, kind, link);
}

std::optional<std::vector<ListedEntry>> ListFolder(const PcState& pc, const std::filesystem::path& folder) {
  // The unique_ptr closes the listing on every return path. opendir fails for a missing folder, a
  // file or a folder the host will not open, which gives nothing.
  const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
  if (!listing) return std::nullopt;
  const std::string folder_key = PathKey(folder);
  std::vector<ListedEntry> entries;
  while (const dirent* child = readdir(listing.get())) {
    const std::string_view name = child->d_name;
    if (name == "." || name == "..") continue;
    const std::optional<std::string> real_name = RealName(pc, folder_key, name);
    if (!real_name) continue;
    entries.push_back({*real_name, ListedAttributes(pc, folder, name, child->d_type, folder_key)});
  }
  return entries;
}

bool IsFolder(const PcState& pc, const HostEntry& entry) {
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return attributes != platform::kInvalidAttributes && (attributes & platform::kAttrDirectory) != 0;
}

bool IsFile(const PcState& pc, const HostEntry& entry) {
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return attributes != platform::kInvalidAttributes && (attributes & platform::kAttrDirectory) == 0;
}

// A root has no parent, so it never counts as having one, and CanReplaceFile therefore refuses a
// root.
bool ParentIsFolder(const HostEntry& entry) {
  std::error_code error;
  return !entry.IsRoot() && std::filesystem::is_directory(entry.host.parent_path(), error);
}

// A missing target passes once the name, folder and in-use checks are done, so creating a new file
// never looks at attributes. An existing target must be a file, so a folder is refused even
// without refused bits.
bool CanReplaceFile(const PcState& pc, const HostEntry& entry, std::uint32_t refused_attributes) {
  if (!IsValidName(entry.name) || entry.trailing_separator || !ParentIsFolder(entry)) return false;
  if (IsInUse(pc, entry.key)) return false;
  std::error_code error;
  if (!std::filesystem::exists(entry.host, error)) return true;
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return IsFile(pc, entry) && (attributes & refused_attributes) == 0;
}

bool IsInUse(const PcState& pc, const std::string& key) {
  return pc.locked.contains(key) || pc.held.contains(key) || pc.unshared.contains(key);
}

bool IsWritableFile(const PcState& pc, const HostEntry& entry) {
  return IsFile(pc, entry) && !IsInUse(pc, entry.key) &&
         (AttributesOf(pc, entry) & platform::kAttrReadOnly) == 0;
}

// The room for a limited write is the free space plus what the old file at the path takes, since
// that file is truncated. With 10 KB free and an old file of 3000 bytes (3 KB), the room is 13 KB.
// Writing 20000 bytes (20 KB) does not fit: 13312 bytes are written, free space becomes 0 and the
// call gives false.
bool StoreFile(PcState& pc, const HostEntry& entry, std::string_view bytes, std::uint32_t attributes,
               Room room) {
  DriveState* drive = DriveOfHost(pc, entry.host);
  // A path on no drive, or on a drive with negative free space, is unlimited, and its free space
  // is left alone.
  const bool unlimited = drive == nullptr || drive->free_kb < 0;
  const std::int64_t room_kb = unlimited ? 0 : drive->free_kb + KbTaken(FileBytesOnHost(entry.host));
  const bool fits = unlimited || room == Room::kUnlimited || KbTaken(bytes.size()) <= room_kb;
  const std::string_view written = fits ? bytes : bytes.substr(0, static_cast<std::size_t>(room_kb) * 1024);
  std::ofstream file(entry.host, std::ios::binary | std::ios::trunc);
  file.write(written.data(), static_cast<std::streamsize>(written.size()));
  // A kUnlimited write can exceed room_kb. The max keeps free space at 0 rather than negative,
  // which would make the drive unlimited and, at -1, unqueryable.
  if (!unlimited) drive->free_kb = std::max<std::int64_t>(0, room_kb - KbTaken(written.size()));
  // Real names are recorded once the host file was created, even if the write then fails, because
  // the host name exists either way.
  if (file.is_open()) RecordLongNames(pc, entry);
  if (!file) return false;
  pc.attributes[entry.key] = attributes;
  return fits;
}

// Two paths outside every drive count as on one drive, since both give nullptr.
bool OnOneDrive(PcState& pc, const HostEntry& first, const HostEntry& second) {
  return DriveOfHost(pc, first.host) == DriveOfHost(pc, second.host);
}

// Measures the host file, so it must run while the file still exists. Drives with negative free
// space are left alone.
void FreeRoomOf(PcState& pc, const HostEntry& entry) {
  DriveState* drive = DriveOfHost(pc, entry.host);
  if (drive != nullptr && drive->free_kb >= 0) drive->free_kb += KbTaken(FileBytesOnHost(entry.host));
}

bool IsUnshared(const PcState& pc, const std::string& key) {
  return pc.unshared.contains(key);
}

// A file that will not open gives false with bytes untouched; a read error after opening gives
// false with what was read.
bool LoadFile(const HostEntry& entry, std::string& bytes) {
  std::ifstream file(entry.host, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// A deleted file or folder takes its attributes, its real name and its access rules with it.
void ForgetEntries(PcState& pc, const std::string& key) {
  // Each container is keyed by path key, so EraseTree clears the entry and its whole subtree; the
  // lambdas only tell it where the key sits in a map element or a set element.
  EraseTree(pc.attributes, key, [](const auto& entry) -> const std::string& { return entry.first; });
  EraseTree(pc.long_names, key, [](const auto& entry) -> const std::string& { return entry.first; });
  EraseTree(pc.admin_only_folders, key,
            [](const std::string& folder) -> const std::string& { return folder; });
}

void RecordLongNames(PcState& pc, const HostEntry& entry) {
  for (const auto& [key, name] : entry.long_names) pc.long_names.try_emplace(key, name);
}

void StoreFolders(const std::filesystem::path& host) {
  // Errors are ignored, including a file already at some level of the path, so the folder may
  // still be missing afterwards.
  std::error_code ignored;
  std::filesystem::create_directories(host, ignored);
}

}  // namespace sim::internal
