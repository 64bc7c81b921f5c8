#include <windows.h>

#include "outside/engine/core/disk_file.h"

namespace transfer {
namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

DiskFile::~DiskFile() {
  Close();
}

bool DiskFile::Open(const std::filesystem::path& path, std::int64_t keep_bytes) {
  Close();
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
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
  LARGE_INTEGER position{};
  position.QuadPart = size;
  return IsOpen() && SetFilePointerEx(Handle(handle_), position, nullptr, FILE_BEGIN) &&
         SetEndOfFile(Handle(handle_));
}

bool DiskFile::Write(const char* bytes, std::size_t count) {
  while (count > 0) {
    const DWORD piece = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
    DWORD written = 0;
    if (!WriteFile(Handle(handle_), bytes, piece, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

bool DiskFile::SyncToDisk() {
  return IsOpen() && FlushFileBuffers(Handle(handle_));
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
