// Which folder a path leads to, whatever way it takes there: a junction or a symbolic link
// leads to the folder it points at, so two paths of one folder give the same identity.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct FolderIdentity {
  std::uint64_t volume = 0;  // the volume's serial number
  std::uint64_t file = 0;    // the folder's file index on that volume
  auto operator<=>(const FolderIdentity&) const = default;
};

// GetFileInformationByHandle on the folder the path leads to (links followed). Nothing when
// the path names no folder or the folder cannot be opened.
std::optional<FolderIdentity> FolderIdentityOf(const std::string& path);

}  // namespace platform
