#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "outside/engine/core/disk_file.h"

namespace transfer {
namespace {

// Written bytes are handed to the disk in windows of this size, and the window before the last
// is waited for, so that dirty pages stay bounded and the final sync is short.
constexpr std::int64_t kWriteBackWindow = 16 << 20;

int Fd(std::intptr_t handle) {
  return static_cast<int>(handle);
}

// Starts writing [from, to) to the disk and waits for the window before it.
void WriteBack(int fd, std::int64_t from, std::int64_t to) {
  ::sync_file_range(fd, from, to - from, SYNC_FILE_RANGE_WRITE);
  if (from >= kWriteBackWindow) {
    ::sync_file_range(fd, from - kWriteBackWindow, kWriteBackWindow,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
  }
}

}  // namespace

DiskFile::~DiskFile() {
  Close();
}

bool DiskFile::Open(const std::filesystem::path& path, std::int64_t keep_bytes) {
  Close();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  handle_ = fd;
  const std::int64_t size = Size();
  if (size < 0 || !CutTo(size < keep_bytes ? size : keep_bytes)) {
    Close();
    return false;
  }
  return true;
}

std::int64_t DiskFile::Size() const {
  struct stat status {};
  if (!IsOpen() || ::fstat(Fd(handle_), &status) != 0) return -1;
  return status.st_size;
}

bool DiskFile::CutTo(std::int64_t size) {
  if (!IsOpen() || ::ftruncate(Fd(handle_), size) != 0 || ::lseek(Fd(handle_), size, SEEK_SET) != size)
    return false;
  position_ = size;
  written_back_to_ = size;
  return true;
}

bool DiskFile::Write(const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t written = ::write(Fd(handle_), bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
    position_ += written;
  }
  if (position_ - written_back_to_ >= kWriteBackWindow) {
    WriteBack(Fd(handle_), written_back_to_, position_);
    written_back_to_ = position_;
  }
  return true;
}

bool DiskFile::SyncToDisk() {
  return IsOpen() && ::fsync(Fd(handle_)) == 0;
}

void DiskFile::Close() {
  if (IsOpen()) ::close(Fd(handle_));
  handle_ = -1;
}

bool DiskFile::IsOpen() const {
  return handle_ >= 0;
}

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace transfer
