// The parts of DiskFile that are the same on every system; the system's own calls are in
// disk_file_posix.cpp and disk_file_win32.cpp.
#include "download_engine/core/disk_file.h"

#include <algorithm>

namespace transfer {

DiskFile::~DiskFile() {
  Close();
}

bool DiskFile::WriteAt(std::int64_t offset, const char* bytes, std::size_t count) {
  if (!IsOpen()) return false;
  // bytes written over are no longer known to be on the disk
  if (offset < handed_to_disk_) ForgetWriteBack(std::min(on_disk_, offset));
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

std::int64_t DiskFile::OnDisk() const {
  return flush_behind_ ? std::max(on_disk_, flush_behind_->Flushed()) : on_disk_;
}

void DiskFile::ForgetWriteBack(std::int64_t size) {
  flush_behind_.reset();
  handed_to_disk_ = size;
  on_disk_ = size;
}

}  // namespace transfer
