// A file a download writes (the partial file and its sidecar), over the system's own file calls,
// and the final move of a finished download to its target name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "download_engine/core/file_layer.h"
#include "download_engine/core/flush_behind.h"

namespace transfer {

class DiskFile {
 public:
  explicit DiskFile(const FileLayer& layer = SystemFileLayer()) : layer_(layer) {}
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  ~DiskFile();

  // Opens the file for writing, creating it when missing, takes an exclusive lock on it (no other
  // task may write it while it is open here) and cuts it to at most keep_bytes. False when it
  // cannot be opened or another holds it; a file made by this call is then left where it is.
  bool Open(const std::filesystem::path& path, std::int64_t keep_bytes);
  // True when the last Open made the file (it did not exist before).
  bool Created() const { return created_; }
  // The file's size; -1 when not open or unknown.
  std::int64_t Size() const;
  // Cuts the file to size bytes.
  bool CutTo(std::int64_t size);
  // Reserves room for total bytes on the disk without changing the file's size (a hint: false
  // only tells that the system would not).
  bool Reserve(std::int64_t total);
  // Writes all of count bytes at offset; a failure leaves every byte before offset as it was.
  // The written bytes are brought onto the disk as the download goes on (partly on a thread of
  // the file's own), so that the final sync has little left to do.
  bool WriteAt(std::int64_t offset, const char* bytes, std::size_t count);
  // The bytes from the start that are known to be on the disk: they survive a power loss once the
  // file's size has.
  std::int64_t OnDisk() const;
  // Waits until everything written is on the disk.
  bool SyncToDisk();
  void Close();
  bool IsOpen() const;

 private:
  // Written bytes are handed to the disk in windows of this size...
  static constexpr std::int64_t kWriteBackWindow = 2 << 20;
  // ...and waited for once more than this many bytes were written after them: the count of what
  // is on the disk lags the writes by at most these, the window after them and the write that
  // ends it. The more are on their way, the less a flush of the drive's cache, which holds up the
  // disk's other work, holds up the writer.
  static constexpr std::int64_t kMostInFlight = 64 << 20;
  // The file is flushed on a thread of its own each time this many bytes were written since the
  // last flush began.
  static constexpr std::int64_t kFlushBatch = 32 << 20;

  // Hands the bytes up to end to the disk (the system's own way) and advances what is known to be
  // on the disk as far as it has waited for.
  void WriteBack(std::int64_t end);
  // Ends the flushing behind the writes (waiting for a flush under way) and takes the bytes before
  // size to be on the disk.
  void ForgetWriteBack(std::int64_t size);

  const FileLayer& layer_;
  std::intptr_t handle_ = -1;
  bool created_ = false;
  std::int64_t handed_to_disk_ = 0;            // bytes before this were handed to the disk
  std::int64_t on_disk_ = 0;                   // bytes before this were waited for
  std::unique_ptr<FlushBehind> flush_behind_;  // started by the first window
};

// Moves from onto to, replacing a file of that name. False when it could not be moved.
bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace transfer
