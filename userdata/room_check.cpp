/*
 * Checks, before copying, whether a category's files fit on their destination drive, sizing each
 * file in whole KB.
 */
#include "userdata/room_check.h"

#include <algorithm>

#include "common/platform/files.h"

namespace {

// A file takes its size in whole KB.
std::int64_t KbOf(const std::string& path) {
  // Rounds up: 1 byte counts as 1 KB and 1025 bytes as 2 KB, while a file whose size cannot be
  // read counts as 0.
  return static_cast<std::int64_t>((platform::FileSize(path).value_or(0) + 1023) / 1024);
}

}  // namespace

std::int64_t FreeKbOnDriveOf(const std::string& path) {
  return path.size() > 1 && path[1] == ':' ? platform::DiskFreeSpace(path[0]) : -1;
}

std::optional<RoomShortfall> RoomShortfallFor(const std::vector<std::string>& files,
                                              const CategoryRoute& route) {
  const std::int64_t free_kb = FreeKbOnDriveOf(route.destination);
  if (free_kb < 0 || files.empty()) return std::nullopt;
  std::int64_t growth_kb = 0;
  std::int64_t side_by_side_kb = 0;
  for (const std::string& file : files) {
    const std::int64_t new_kb = KbOf(file);
    const std::int64_t old_kb = KbOf(TargetOf(file, route));
    growth_kb += std::max<std::int64_t>(0, new_kb - old_kb);
    side_by_side_kb = std::max(side_by_side_kb, std::min(new_kb, old_kb));
  }
  // Three 300 KB files over 150 KB targets give 3 × 150 KB of growth plus 150 KB side by side, so
  // 600 KB is needed.
  const std::int64_t needed_kb = growth_kb + side_by_side_kb;
  if (needed_kb <= free_kb) return std::nullopt;
  return RoomShortfall{needed_kb, free_kb};
}
