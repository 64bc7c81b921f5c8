/*
 * Implements DiskFile's system calls on Windows. Win32FileLayer writes at explicit offsets through
 * an OVERLAPPED structure, and SystemFileLayer hands out one shared instance of it. Open creates
 * or opens the file, records in created_ whether it was new, and cuts it to at most keep_bytes.
 * CutTo resets handed_to_disk_ and on_disk_ to the new end. WriteBack and SyncToDisk flush the
 * file and advance these marks, which the sidecar uses to count bytes that are really on the disk.
 */
#include <windows.h>

#include "outside/engine/core/disk_file.h"

namespace transfer {
namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// WriteAt writes one piece at the given offset and returns the bytes written, or -1; the caller
// loops until every byte is out.
class Win32FileLayer : public FileLayer {
 public:
  std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                       std::int64_t offset) const override {
    OVERLAPPED at{};
    // The 64-bit offset is split into its low and high 32-bit halves. Example: offset 0x100000005
    // gives Offset 5 and OffsetHigh 1.
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    // WriteFile takes a DWORD count, so each call is capped at 1 GiB. A larger count is finished
    // by further calls.
    const DWORD piece = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
    DWORD written = 0;
    if (!WriteFile(Handle(handle), bytes, piece, &written, &at)) return -1;
    return written;
  }
};

}  // namespace

const FileLayer& SystemFileLayer() {
  static const Win32FileLayer layer;
  return layer;
}

// Sharing reading only is the lock: no other task can open the file for writing or delete it
// while it is open here.
bool DiskFile::Open(const std::filesystem::path& path, std::int64_t keep_bytes) {
  Close();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // Because of OPEN_ALWAYS, ERROR_ALREADY_EXISTS after a successful open means an existing file
  // was opened rather than created.
  created_ = GetLastError() != ERROR_ALREADY_EXISTS;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  const std::int64_t size = Size();
  // The file keeps the smaller of its size and keep_bytes. Example: a 500-byte file with
  // keep_bytes 300 is cut to 300, and with keep_bytes 900 it stays at 500.
  if (size < 0 || !CutTo(size < keep_bytes ? size : keep_bytes)) {
    Close();
    return false;
  }
  return true;
}

std::int64_t DiskFile::Size() const {
  LARGE_INTEGER size{};
  if (!IsOpen() || !GetFileSizeEx(Handle(handle_), &size)) return -1;
  return size.QuadPart;
}

bool DiskFile::CutTo(std::int64_t size) {
  FILE_END_OF_FILE_INFO end{};
  end.EndOfFile.QuadPart = size;
  if (!IsOpen() || !SetFileInformationByHandle(Handle(handle_), FileEndOfFileInfo, &end, sizeof end))
    return false;
  // Nothing past the new end is counted as handed to the disk or as on the disk.
  handed_to_disk_ = size;
  on_disk_ = size;
  return true;
}

bool DiskFile::Reserve(std::int64_t total) {
  FILE_ALLOCATION_INFO room{};
  // Asks the system to set aside room for total bytes ahead of the writes. This does not change
  // the file's size.
  room.AllocationSize.QuadPart = total;
  return IsOpen() && SetFileInformationByHandle(Handle(handle_), FileAllocationInfo, &room, sizeof room);
}

// Flushes the file, so that the sidecar can count what is on the disk.
void DiskFile::WriteBack(std::int64_t end) {
  // on_disk_ advances only when the flush succeeded, while handed_to_disk_ advances in any case,
  // so the next window is measured from end.
  if (FlushFileBuffers(Handle(handle_))) on_disk_ = end;
  handed_to_disk_ = end;
}

bool DiskFile::SyncToDisk() {
  if (!IsOpen() || !FlushFileBuffers(Handle(handle_))) return false;
  // After a full flush, everything up to the current size counts as on the disk.
  on_disk_ = handed_to_disk_ = Size();
  return true;
}

void DiskFile::Close() {
  if (IsOpen()) CloseHandle(Handle(handle_));
  handle_ = -1;
}

bool DiskFile::IsOpen() const {
  return handle_ != -1;
}

bool MoveReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // MOVEFILE_WRITE_THROUGH makes the call return only once the move has been written to the disk.
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace transfer
