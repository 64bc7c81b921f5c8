// The partial file a download writes, over the system's own file calls, and the final move of a
// finished download to its target name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace transfer {

class DiskFile {
 public:
  DiskFile() = default;
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  ~DiskFile();

  // Opens the file for writing, creating it when missing, cuts it to at most keep_bytes and puts
  // the write position at its end. False when it cannot be opened.
  bool Open(const std::filesystem::path& path, std::int64_t keep_bytes);
  // The file's size; -1 when not open or unknown.
  std::int64_t Size() const;
  // Cuts the file to size bytes and writes on from there.
  bool CutTo(std::int64_t size);
  // Writes at the write position. Where the system allows it, the bytes written earlier are sent
  // to the disk while the download goes on, so that the final sync has little left to do.
  bool Write(const char* bytes, std::size_t count);
  // Waits until everything written is on the disk.
  bool SyncToDisk();
  void Close();
  bool IsOpen() const;

 private:
  std::intptr_t handle_ = -1;
  // Kept where the system can hand written bytes to the disk early (Linux).
  std::int64_t position_ = 0;         // the write position
  std::int64_t written_back_to_ = 0;  // bytes before this were handed to the disk
};

// Moves from onto to, replacing a file of that name. False when it could not be moved.
bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace transfer
