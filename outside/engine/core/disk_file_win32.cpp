#include <windows.h>

#include <algorithm>

#include "outside/engine/core/disk_file.h"

namespace transfer {
namespace {

// Written bytes are flushed to the disk in windows of this size, so that the sidecar can count
// what is on the disk.
constexpr std::int64_t kFlushWindow = 4 << 20;

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

class Win32FileLayer : public FileLayer {
 public:
  std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                       std::int64_t offset) const override {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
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

DiskFile::~DiskFile() {
  Close();
}

// Sharing reading only is the lock: no other task can open the file for writing or delete it
// while it is open here.
bool DiskFile::Open(const std::filesystem::path& path, std::int64_t keep_bytes) {
  Close();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  created_ = GetLastError() != ERROR_ALREADY_EXISTS;
  handle_ = reinterpret_cast<std::intptr_t>(file);
  const std::int64_t size = Size();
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
  handed_to_disk_ = size;
  on_disk_ = size;
  return true;
}

bool DiskFile::Reserve(std::int64_t total) {
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = total;
  return IsOpen() && SetFileInformationByHandle(Handle(handle_), FileAllocationInfo, &room, sizeof room);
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
  if (end - handed_to_disk_ >= kFlushWindow) WriteBack(end);
  return true;
}

void DiskFile::WriteBack(std::int64_t end) {
  if (FlushFileBuffers(Handle(handle_))) on_disk_ = end;
  handed_to_disk_ = end;
}

bool DiskFile::SyncToDisk() {
  if (!IsOpen() || !FlushFileBuffers(Handle(handle_))) return false;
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
  return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

}  // namespace transfer
