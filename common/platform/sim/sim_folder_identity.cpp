// FolderIdentityOf on the simulated PC: the host's device and inode numbers of the folder a
// path leads to, links followed as Windows follows junctions.
#include <sys/stat.h>

#include "common/platform/folder_identity.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

std::optional<platform::FolderIdentity> platform::FolderIdentityOf(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  struct stat host {};
  if (!entry || stat(entry->host.c_str(), &host) != 0 || !S_ISDIR(host.st_mode)) return std::nullopt;
  return platform::FolderIdentity{static_cast<std::uint64_t>(host.st_dev),
                                  static_cast<std::uint64_t>(host.st_ino)};
}
