// Creating and deleting folders on the simulated PC.
#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// Deletes what can be deleted below and at a host folder, as a walk with DeleteFileA and
// RemoveDirectoryA does: files in use or read-only stay, and so do the folders that hold them.
// True when the folder is gone.
bool DeleteHostTree(PcState& pc, const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::directory_entry> children;
  for (const auto& child : std::filesystem::directory_iterator(folder, error)) children.push_back(child);
  for (const auto& child : children) {
    const sim::internal::HostEntry entry = sim::internal::EntryAt(child.path());
    if (sim::internal::IsFolder(pc, entry)) {
      DeleteHostTree(pc, entry.host);
    } else if (sim::internal::IsWritableFile(pc, entry)) {
      sim::internal::FreeRoomOf(pc, entry);
      if (std::filesystem::remove(entry.host, error)) sim::internal::ForgetEntries(pc, entry.key);
    }
  }
  if (!std::filesystem::remove(folder, error)) return false;
  sim::internal::ForgetEntries(pc, sim::internal::PathKey(folder));
  return true;
}

// A drive letter with its colon alone is taken as the drive, not as the current folder on it.
bool NamesADrive(const std::string& path) {
  return path.size() == 2 && path[1] == ':';
}

}  // namespace

bool platform::CreateDirectoryLevel(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsValidName(entry->name) || !sim::internal::ParentIsFolder(*entry)) {
    return false;
  }
  std::error_code error;
  if (std::filesystem::exists(entry->host, error) || !std::filesystem::create_directory(entry->host, error)) {
    return false;
  }
  sim::internal::RecordLongNames(*pc, *entry);
  return true;
}

bool platform::DeleteDirectoryTree(const std::string& path) {
  if (path.empty() || NamesADrive(path)) return false;
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || entry->IsRoot() || !sim::internal::IsFolder(*pc, *entry)) return false;
  return DeleteHostTree(*pc, entry->host);
}
