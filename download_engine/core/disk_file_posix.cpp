#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "download_engine/core/disk_file.h"

namespace transfer {
namespace {

int Fd(std::intptr_t handle) {
  return static_cast<int>(handle);
}

class PosixFileLayer : public FileLayer {
 public:
  std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                       std::int64_t offset) const override {
    ssize_t written;
    do {
      written = ::pwrite(Fd(handle), bytes, count, offset);
    } while (written < 0 && errno == EINTR);
    return written;
  }
};

// Opens path for writing; created tells whether this call made it.
int OpenOrCreate(const std::filesystem::path& path, bool& created) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  created = fd >= 0;
  if (fd < 0 && errno == EEXIST) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  return fd;
}

}  // namespace

const FileLayer& SystemFileLayer() {
  static const PosixFileLayer layer;
  return layer;
}

bool DiskFile::Open(const std::filesystem::path& path, std::int64_t keep_bytes) {
  Close();
  bool created = false;
  const int fd = OpenOrCreate(path, created);
  if (fd < 0) return false;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);  // another task holds it: leave it alone, even when this call made it
    return false;
  }
  handle_ = fd;
  created_ = created;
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
  if (!IsOpen() || ::ftruncate(Fd(handle_), size) != 0) return false;
  ForgetWriteBack(size);
  return true;
}

bool DiskFile::Reserve(std::int64_t total) {
  return IsOpen() && ::fallocate(Fd(handle_), FALLOC_FL_KEEP_SIZE, 0, total) == 0;
}

// Starts writing [handed_to_disk_, end) to the disk and waits for what lies more than
// kMostInFlight behind end, so that dirty pages stay bounded and the sidecar can count what is on
// the disk. The bytes waited for are clean and leave the page cache: the next windows reuse their
// pages instead of taking fresh memory, which costs far more than the copy into it, and a download
// of many GiB does not push everything else out of the cache. That wait does not empty the drive's
// own cache; a flush on a thread of its own does, every kFlushBatch bytes, so that the final sync
// does not find the whole file there.
void DiskFile::WriteBack(std::int64_t end) {
  constexpr unsigned kWriteAndWait =
      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  const int fd = Fd(handle_);
  if (!flush_behind_)
    flush_behind_ =
        std::make_unique<FlushBehind>([fd] { return ::fdatasync(fd) == 0; }, on_disk_, kFlushBatch);
  ::sync_file_range(fd, handed_to_disk_, end - handed_to_disk_, SYNC_FILE_RANGE_WRITE);
  handed_to_disk_ = end;
  flush_behind_->Written(end);
  const std::int64_t settled = end - kMostInFlight;
  if (settled > on_disk_ && ::sync_file_range(fd, on_disk_, settled - on_disk_, kWriteAndWait) == 0) {
    ::posix_fadvise(fd, on_disk_, settled - on_disk_, POSIX_FADV_DONTNEED);
    on_disk_ = settled;
  }
}

bool DiskFile::SyncToDisk() {
  if (!IsOpen() || ::fsync(Fd(handle_)) != 0) return false;
  ForgetWriteBack(Size());
  return true;
}

void DiskFile::Close() {
  flush_behind_.reset();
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
