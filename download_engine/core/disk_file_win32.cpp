#include <windows.h>

#include "download_engine/core/disk_file.h"

namespace transfer {
namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

// An event of the writing thread's own, which each of its writes waits on.
HANDLE WriteDoneEvent() {
  struct Event {
    HANDLE handle = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ~Event() {
      if (handle != nullptr) CloseHandle(handle);
    }
  };
  thread_local const Event event;
  return event.handle;
}

// The file is open for overlapped I/O: on a handle for synchronous I/O, Windows lets one call at
// a time at the file, so the flush thread's FlushFileBuffers would hold up every write. Each
// write still ends before WriteAt returns.
class Win32FileLayer : public FileLayer {
 public:
  std::int64_t WriteAt(std::intptr_t handle, const char* bytes, std::size_t count,
                       std::int64_t offset) const override {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset & 0xFFFFFFFF);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    at.hEvent = WriteDoneEvent();
    if (at.hEvent == nullptr) return -1;
    const DWORD piece = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
    DWORD written = 0;
    if (!WriteFile(Handle(handle), bytes, piece, nullptr, &at) && GetLastError() != ERROR_IO_PENDING)
      return -1;
    if (!GetOverlappedResult(Handle(handle), &at, &written, TRUE)) return -1;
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
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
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
  ForgetWriteBack(size);
  return true;
}

bool DiskFile::Reserve(std::int64_t total) {
  FILE_ALLOCATION_INFO room{};
  room.AllocationSize.QuadPart = total;
  return IsOpen() && SetFileInformationByHandle(Handle(handle_), FileAllocationInfo, &room, sizeof room);
}

// A flush writes the file's bytes and the drive's cache onto the disk, and can only take the whole
// file. It runs on a thread of its own once kFlushBatch bytes are waiting, so that the writer goes
// on while the disk works; the writer waits for it only while more than kMostInFlight bytes are not
// flushed, so that the sidecar's count lags the bytes written by at most those (and the write).
void DiskFile::WriteBack(std::int64_t end) {
  const HANDLE file = Handle(handle_);
  if (!flush_behind_)
    flush_behind_ = std::make_unique<FlushBehind>([file] { return FlushFileBuffers(file) != FALSE; },
                                                  on_disk_, kFlushBatch);
  handed_to_disk_ = end;
  flush_behind_->Written(end);
  if (end - kMostInFlight > flush_behind_->Flushed()) flush_behind_->WaitUntilFlushed(end - kMostInFlight);
}

bool DiskFile::SyncToDisk() {
  if (!IsOpen() || !FlushFileBuffers(Handle(handle_))) return false;
  ForgetWriteBack(Size());
  return true;
}

void DiskFile::Close() {
  flush_behind_.reset();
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
