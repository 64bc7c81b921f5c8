// The parts of DiskFile that are the same on every system; the system's own calls are in
// disk_file_posix.cpp and disk_file_win32.cpp.
#include "outside/engine/core/disk_file.h"

#include <algorithm>

namespace transfer {

DiskFile::~DiskFile() {
  Close();
}

bool DiskFile::WriteAt(std::int64_t offset, const char* bytes, std::size_t count) {
  if (!IsOpen()) return false;
  on_disk_ = std::min(on_disk_, offset);  // bytes written over are no longer known to be on the disk
  handed_to_disk_ = std::min(handed_to_disk_, offset);
  const std::int64_t end = offset + static_cast<std::int64_t>(count);
  while (count > 0) {
    const std::int64_t written = layer_.WriteAt(handle_, bytes, count, offset);
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
    offset += written;
  }
  if (end - handed_to_disk_ >= kWriteBackWindow) WriteBack(end);
  return true;
}

}  // namespace transfer
