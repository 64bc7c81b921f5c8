// Whether a category's files fit on the drive they are copied to, checked before the first
// byte is written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "userdata/copy_route.h"

struct RoomShortfall {
  std::int64_t needed_kb = 0;
  std::int64_t free_kb = 0;
};

// The free room, in KB, on the drive of a path that begins with its drive letter ("D:\..."); -1
// for a path without one and for a drive whose free space cannot be read.
std::int64_t FreeKbOnDriveOf(const std::string& path);

// The room the copy of files needs on its destination's drive, when that is more than the drive
// has free: what the files add beyond the targets they replace, plus room for the largest
// replaced file's new copy, which stands beside the old one until it is whole. Nothing when they
// fit, and when the drive's free space cannot be read.
std::optional<RoomShortfall> RoomShortfallFor(const std::vector<std::string>& files,
                                              const CategoryRoute& route);
