/*
 * Implements the platform file calls on the ANSI Win32 API: whole and chunked reads, writes, copy,
 * move, attributes, folder creation, recursive deletion, a filtered search and free space. Handles
 * are held by ScopedHandle, so every early return closes them. Whole-file transfers loop in pieces
 * of at most 1 GiB because each Win32 call takes a 32-bit count. A FindSearch carries the search
 * handle and filter: FindFiles starts it with a pattern and continues it with an empty one, and it
 * is closed when the search ends or through CloseFind.
 */
#include "common/platform/files.h"

#include <windows.h>

#include <algorithm>

#include "common/platform/win32/scoped_handle.h"
#include "common/text/backslash.h"

namespace {

// ReadFile and WriteFile move at most this many bytes per call.
constexpr std::size_t kMaxChunk = 1u << 30;

// Writes until the view is empty, advancing by what each call reports, so 3 GiB takes three 1 GiB
// calls. A call that writes zero bytes fails the whole write instead of looping forever.
bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

// Fills a string already sized to the file. A read of zero bytes before it is full returns false,
// so a file that shrank after its size was taken is not returned short.
bool ReadAll(HANDLE file, std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - done, kMaxChunk));
    DWORD read = 0;
    if (!ReadFile(file, bytes.data() + done, chunk, &read, nullptr) || read == 0) return false;
    done += read;
  }
  return true;
}

// "", "C:" and "\" (once trailing backslashes are gone) name no folder that may be deleted.
bool IsDriveRootOrEmpty(const std::string& folder) {
  // Only a two-character text with a colon second counts as a root, so "C:x" is refused but
  // "C:\\x" passes.
  return folder.empty() || (folder.size() == 2 && folder[1] == ':');
}

// Declared ahead because RemoveTree and DeleteChildren call each other.
bool RemoveTree(const std::string& folder, DWORD attributes);

void DeleteChildren(const std::string& folder) {
  WIN32_FIND_DATAA entry;
  // Each child's result is not checked; whether everything went shows only in the parent's
  // RemoveDirectoryA.
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = entry.cFileName;
    // The entries for the folder itself and its parent are skipped; walking them would revisit or
    // climb the tree.
    if (name == "." || name == "..") continue;
    std::string child = folder + "\\" + name;
    if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveTree(child, entry.dwFileAttributes);
    } else {
      // Attributes are cleared first because DeleteFileA refuses a read-only file.
      SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(child.c_str());
    }
  } while (FindNextFileA(search, &entry));
  FindClose(search);
}

// A folder that is a junction or a link is removed as a link: what it points to is kept.
bool RemoveTree(const std::string& folder, DWORD attributes) {
  // Children are walked only for a real folder; for a reparse point the walk would enter the
  // target.
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) DeleteChildren(folder);
  SetFileAttributesA(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
  return RemoveDirectoryA(folder.c_str()) != 0;
}

bool Matches(const WIN32_FIND_DATAA& entry, const platform::FindSearch& search) {
  // files_only ignores mask and keeps every non-folder. Otherwise an entry needs at least one
  // attribute bit in mask, so a mask of FILE_ATTRIBUTE_DIRECTORY lets only folders through.
  if (search.files_only) return !(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
  return (entry.dwFileAttributes & search.mask) != 0;
}

}  // namespace

bool platform::FileExists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool platform::FileWriteBytes(const std::string& path, std::string_view bytes) {
  // CREATE_ALWAYS empties an existing file before writing, so a failed write leaves it cut short.
  ScopedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  return file && WriteAll(file.get(), bytes);
}

std::optional<std::string> platform::FileReadBytes(const std::string& path) {
  ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  // A file larger than a string can hold is refused before anything is allocated.
  if (static_cast<std::uint64_t>(size.QuadPart) > std::string().max_size()) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  if (!ReadAll(file.get(), bytes)) return std::nullopt;
  return bytes;
}

bool platform::FileReadChunks(const std::string& path, std::size_t chunk_size,
                              const std::function<void(std::string_view)>& take_chunk) {
  ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  // A zero chunk size is refused rather than read as an empty file.
  if (!file || chunk_size == 0) return false;
  std::string chunk(chunk_size, '\0');
  while (true) {
    DWORD read = 0;
    // Each view is valid only during take_chunk, since the next read overwrites the buffer; a read
    // of zero bytes marks the end.
    if (!ReadFile(file.get(), chunk.data(), static_cast<DWORD>(chunk.size()), &read, nullptr)) return false;
    if (read == 0) return true;
    take_chunk(std::string_view(chunk.data(), read));
  }
}

bool platform::FileCopy(const std::string& from, const std::string& to, bool fail_if_exists) {
  return CopyFileA(from.c_str(), to.c_str(), fail_if_exists) != 0;
}

bool platform::FileDelete(const std::string& path) {
  return DeleteFileA(path.c_str()) != 0;
}

bool platform::FileReplace(const std::string& from, const std::string& to) {
  return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

std::optional<std::uint64_t> platform::FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  // Joins the two 32-bit halves; a folder has no size and gives nothing.
  return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool platform::FileCanBeRead(const std::string& path) {
  ScopedHandle file(CreateFileA(path.c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  return static_cast<bool>(file) && !(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

bool platform::FileSetAttributes(const std::string& path, std::uint32_t attributes) {
  return SetFileAttributesA(path.c_str(), attributes) != 0;
}

std::uint32_t platform::FileGetAttributes(const std::string& path) {
  return GetFileAttributesA(path.c_str());
}

bool platform::CreateDirectoryLevel(const std::string& path) {
  return CreateDirectoryA(path.c_str(), nullptr) != 0;
}

bool platform::DeleteDirectoryTree(const std::string& path) {
  std::string folder = path;
  while (EndsWithBackslash(folder)) folder.pop_back();
  if (IsDriveRootOrEmpty(folder)) return false;
  DWORD attributes = GetFileAttributesA(folder.c_str());
  // Only an existing folder is removed; a path to a file is refused, not deleted.
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // The attributes are passed on so that a junction at the top is removed as a link.
  return RemoveTree(folder, attributes);
}

std::string platform::FindFiles(const std::string& pattern, std::uint32_t mask, bool files_only,
                                platform::FindSearch& search) {
  WIN32_FIND_DATAA entry;
  bool found = false;
  // A non-empty pattern starts a new search and closes any earlier one held in search. An empty
  // pattern continues the held search, and with no held handle found stays false and "" is
  // returned.
  if (!pattern.empty()) {
    platform::CloseFind(search);
    HANDLE handle = FindFirstFileA(pattern.c_str(), &entry);
    if (handle == INVALID_HANDLE_VALUE) return "";
    // The handle and filter are kept together so later calls with an empty pattern apply the same
    // filter.
    search = platform::FindSearch{handle, mask, files_only};
    found = true;
  } else if (search.handle != nullptr) {
    found = FindNextFileA(search.handle, &entry);
  }
  while (found && !Matches(entry, search)) found = FindNextFileA(search.handle, &entry);
  if (!found) {
    platform::CloseFind(search);
    return "";
  }
  return entry.cFileName;
}

void platform::CloseFind(platform::FindSearch& search) {
  // Setting the handle to null lets repeated calls, and FindFiles' own closing, do nothing the
  // second time.
  if (search.handle != nullptr) FindClose(search.handle);
  search.handle = nullptr;
}

std::int64_t platform::DiskFreeSpace(char drive_letter) {
  const std::string root = std::string(1, drive_letter) + ":\\";
  ULARGE_INTEGER free_to_caller;
  // Counts the bytes free to the calling user, which quotas may make smaller than the disk's free
  // total, and reports them in KiB; -1 means the root could not be queried.
  if (!GetDiskFreeSpaceExA(root.c_str(), &free_to_caller, nullptr, nullptr)) return -1;
  return static_cast<std::int64_t>(free_to_caller.QuadPart / 1024);
}
