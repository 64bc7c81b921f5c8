/*
 * Connects entries of the simulated Windows PC to real host paths. EntryAt builds a HostEntry from
 * a host path. AttributesOf combines the host's file type with attribute bits remembered in
 * pc.attributes under the entry's key. The folder, file, replace and write checks build on those
 * attributes and on the locked and held key sets. StoreFile and ForgetEntries are what change
 * pc.attributes here, which keeps the remembered bits in step with files written or removed on the
 * host.
 */
#include "common/sim/sim_entries.h"

#include <fstream>
#include <iterator>

#include "common/platform/files.h"

namespace sim::internal {
namespace {

// Stored bits win over the fallback even when they are zero, so an entry stored with no attributes
// differs from one never stored.
std::uint32_t StoredAttributes(const PcState& pc, const std::string& key, std::uint32_t otherwise) {
  const auto found = pc.attributes.find(key);
  return found == pc.attributes.end() ? otherwise : found->second;
}

}  // namespace

// trailing_separator keeps its default here; the name is the host path's last component.
HostEntry EntryAt(const std::filesystem::path& host) {
  HostEntry entry;
  entry.host = host;
  entry.key = PathKey(host);
  entry.name = host.filename().string();
  return entry;
}

// status follows symlinks while is_symlink looks at the link itself, so a linked folder reports
// kAttrDirectory | kAttrReparsePoint plus any stored bits.
std::uint32_t AttributesOf(const PcState& pc, const HostEntry& entry) {
  std::error_code error;
  const auto status = std::filesystem::status(entry.host, error);
  if (status.type() == std::filesystem::file_type::directory) {
    const bool link = std::filesystem::is_symlink(entry.host, error);
    return kAttrDirectory | (link ? kAttrReparsePoint : 0) | StoredAttributes(pc, entry.key, 0);
  }
  // A missing path, a host entry that is neither folder nor regular file, or a file spelled with a
  // trailing separator gives kInvalidAttributes.
  if (status.type() != std::filesystem::file_type::regular || entry.trailing_separator) {
    return kInvalidAttributes;
  }
  // A file never stored reports kAttrArchive; one stored with bits 0 reports kAttrNormal.
  const std::uint32_t attributes = StoredAttributes(pc, entry.key, kAttrArchive);
  return attributes == 0 ? kAttrNormal : attributes;
}

// False on kInvalidAttributes, so a missing entry is neither folder nor file.
bool IsFolder(const PcState& pc, const HostEntry& entry) {
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return attributes != kInvalidAttributes && (attributes & kAttrDirectory) != 0;
}

bool IsFile(const PcState& pc, const HostEntry& entry) {
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return attributes != kInvalidAttributes && (attributes & kAttrDirectory) == 0;
}

// A drive root has no parent, so it is refused even though its host parent folder exists.
bool ParentIsFolder(const HostEntry& entry) {
  std::error_code error;
  return !entry.IsRoot() && std::filesystem::is_directory(entry.host.parent_path(), error);
}

// Checked in order: bad name, trailing separator or missing parent, then a locked or held key; an
// absent file may be created; an existing entry must be a file carrying none of
// refused_attributes, so passing kAttrReadOnly refuses a read-only file and a folder is always
// refused.
bool CanReplaceFile(const PcState& pc, const HostEntry& entry, std::uint32_t refused_attributes) {
  if (!IsValidName(entry.name) || entry.trailing_separator || !ParentIsFolder(entry)) return false;
  if (pc.locked.contains(entry.key) || pc.held.contains(entry.key)) return false;
  std::error_code error;
  if (!std::filesystem::exists(entry.host, error)) return true;
  const std::uint32_t attributes = AttributesOf(pc, entry);
  return IsFile(pc, entry) && (attributes & refused_attributes) == 0;
}

bool IsWritableFile(const PcState& pc, const HostEntry& entry) {
  return IsFile(pc, entry) && !pc.locked.contains(entry.key) && !pc.held.contains(entry.key) &&
         (AttributesOf(pc, entry) & kAttrReadOnly) == 0;
}

// Truncates first; on an open or write failure it returns false and leaves the stored bits alone.
// On success the given bits replace the stored ones, so rewriting a file resets its attributes.
bool StoreFile(PcState& pc, const HostEntry& entry, std::string_view bytes, std::uint32_t attributes) {
  std::ofstream file(entry.host, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) return false;
  pc.attributes[entry.key] = attributes;
  return true;
}

// Only a stream that cannot open or turns bad counts as failure.
bool LoadFile(const HostEntry& entry, std::string& bytes) {
  std::ifstream file(entry.host, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

// pc.attributes is sorted, so the keys below key + "/" form one run from lower_bound; for key K
// this removes K/a and K/a/b but keeps K2.
void ForgetEntries(PcState& pc, const std::string& key) {
  pc.attributes.erase(key);
  const std::string below = key + "/";
  auto it = pc.attributes.lower_bound(below);
  while (it != pc.attributes.end() && it->first.starts_with(below)) it = pc.attributes.erase(it);
}

// Creates every missing level; a failure is not reported.
void StoreFolders(const std::filesystem::path& host) {
  std::error_code ignored;
  std::filesystem::create_directories(host, ignored);
}

}  // namespace sim::internal
