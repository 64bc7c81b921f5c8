// Folders only administrators may change, on the simulated PC: the folder is made as
// CreateDirectoryA makes it and remembered as given those rules.
#include "common/platform/admin_folder.h"
#include "common/platform/files.h"
#include "common/sim/sim_entries.h"
#include "common/sim/sim_paths.h"
#include "common/sim/sim_pc.h"
#include "common/sim/sim_state.h"

using sim::internal::LockedPc;

bool MakeAdminOnlyFolder(const std::string& path) {
  CreateDirectoryLevel(path);
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsFolder(*pc, *entry)) return false;
  pc->admin_only_folders.insert(entry->key);
  return true;
}

namespace sim {

bool IsAdminOnlyFolder(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, windows_path);
  return entry && pc->admin_only_folders.contains(entry->key);
}

}  // namespace sim
