// The test API's shortcuts to the simulated PC's files: no Windows semantics, no records.
#include <filesystem>
#include <stdexcept>

#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::HostEntry;
using sim::internal::LockedPc;

namespace {

// A path that a test gives must name a place on an existing drive.
HostEntry ResolveForTest(const sim::internal::PcState& pc, const std::string& windows_path) {
  // Unlike HostPath and GetFile, which answer empty on a path that does not resolve, this throws
  // invalid_argument, so a test's typo fails loudly.
  auto entry = sim::internal::ResolveAnyLength(pc, windows_path);
  if (!entry) throw std::invalid_argument("not a path on a drive of the simulated PC: " + windows_path);
  return *entry;
}

// Puts the entry into one of the PC's sets of marked entries, or takes it out.
void MarkEntry(std::set<std::string> sim::internal::PcState::*marks, const std::string& windows_path,
               bool marked) {
  // marks points at one of PcState's set members, so the three marking setters share this code.
  // The entry's identity key is stored, so two spellings of one file mark the same entry: a test
  // locks host.EXE and then finds Host.exe locked.
  LockedPc pc;
  const HostEntry entry = ResolveForTest(*pc, windows_path);
  if (marked) {
    ((*pc).*marks).insert(entry.key);
  } else {
    ((*pc).*marks).erase(entry.key);
  }
}

}  // namespace

namespace sim {

// Gives an empty string for a path that does not resolve, rather than throwing.
std::string HostPath(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::ResolveAnyLength(*pc, windows_path);
  return entry ? entry->host.string() : "";
}

void SetFileLocked(const std::string& windows_path, bool locked) {
  MarkEntry(&internal::PcState::locked, windows_path, locked);
}

void SetFileOpenWithoutSharing(const std::string& windows_path, bool open) {
  MarkEntry(&internal::PcState::unshared, windows_path, open);
}

void SetFolderUnreadable(const std::string& windows_path, bool unreadable) {
  MarkEntry(&internal::PcState::unreadable_folders, windows_path, unreadable);
}

// Creates any missing parent folders on the host first, then stores the file with the archive
// attribute and Room::kUnlimited. The platform-call tests show that this seeding adds nothing to
// file_writes.
void PutFile(const std::string& windows_path, const std::string& bytes) {
  LockedPc pc;
  const HostEntry entry = ResolveForTest(*pc, windows_path);
  internal::StoreFolders(entry.host.parent_path());
  if (!internal::StoreFile(*pc, entry, bytes, platform::kAttrArchive, internal::Room::kUnlimited)) {
    throw std::runtime_error("cannot write " + entry.host.string());
  }
}

// Gives nothing for a missing path, a folder or a file that cannot be loaded. An empty file gives
// an empty string, which is distinct from nothing.
std::optional<std::string> GetFile(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::ResolveAnyLength(*pc, windows_path);
  std::string bytes;
  if (!entry || !internal::IsFile(*pc, *entry) || !internal::LoadFile(*entry, bytes)) return std::nullopt;
  return bytes;
}

// Creates the whole chain of host folders, so the parents need not exist, then records the entry's
// long names.
void PutFolder(const std::string& windows_path) {
  LockedPc pc;
  const HostEntry entry = ResolveForTest(*pc, windows_path);
  internal::StoreFolders(entry.host);
  internal::RecordLongNames(*pc, entry);
}

// The junction is a host directory symlink to the target's host path. The target need not exist,
// which the find tests use for a dangling junction.
void PutJunction(const std::string& link_path, const std::string& target_path) {
  LockedPc pc;
  const HostEntry link = ResolveForTest(*pc, link_path);
  std::filesystem::create_directory_symlink(ResolveForTest(*pc, target_path).host, link.host);
  internal::RecordLongNames(*pc, link);
}

// Returns a copy of the record, taken while the lock is held.
std::vector<std::string> FileWrites() {
  return LockedPc()->file_writes;
}

}  // namespace sim
