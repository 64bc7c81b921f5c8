// Folders only administrators may change, on the simulated PC: the folder is made as
// CreateDirectoryA makes it and remembered as given those rules, unless it is a junction or its
// rules were made unsettable (sim::RefuseFolderRules).
#include "common/platform/admin_folder.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

namespace {

bool IsPlainFolder(const sim::internal::PcState& pc, const sim::internal::HostEntry& entry) {
  return (sim::internal::AttributesOf(pc, entry) &
          (platform::kAttrDirectory | platform::kAttrReparsePoint)) == platform::kAttrDirectory;
}

}  // namespace

bool platform::MakeAdminOnlyFolder(const std::string& path) {
  platform::CreateDirectoryLevel(path);
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !IsPlainFolder(*pc, *entry) || pc->unsettable_rules_folders.contains(entry->key)) {
    return false;
  }
  pc->admin_only_folders.insert(entry->key);
  return true;
}

namespace sim {

bool IsAdminOnlyFolder(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, windows_path);
  return entry && pc->admin_only_folders.contains(entry->key);
}

void RefuseFolderRules(const std::string& windows_path) {
  LockedPc pc;
  if (const auto entry = internal::Resolve(*pc, windows_path))
    pc->unsettable_rules_folders.insert(entry->key);
}

}  // namespace sim
