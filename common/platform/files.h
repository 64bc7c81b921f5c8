// Files and folders, with the Windows semantics the program relies on. Paths are GBK texts
// with backslashes, such as "C:\8888\download\setup.exe".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Windows file attribute bits.
inline constexpr std::uint32_t kAttrReadOnly = 0x01;
inline constexpr std::uint32_t kAttrHidden = 0x02;
inline constexpr std::uint32_t kAttrSystem = 0x04;
inline constexpr std::uint32_t kAttrDirectory = 0x10;
inline constexpr std::uint32_t kAttrArchive = 0x20;
inline constexpr std::uint32_t kAttrReparsePoint = 0x400;  // junctions and symbolic links
inline constexpr std::uint32_t kInvalidAttributes = 0xFFFFFFFF;

// True when a file or a folder of that name is found.
bool FileExists(const std::string& path);

// Creates the file or cuts an existing one to nothing, then writes the bytes. False when the
// file cannot be opened for writing (a read-only file, a missing folder, a file in use).
bool FileWriteBytes(const std::string& path, std::string_view bytes);

// The whole content of a file; nothing when it cannot be read.
std::optional<std::string> FileReadBytes(const std::string& path);

// Reads the file from its start in pieces of at most chunk_size bytes, handing each to
// take_chunk; false when it cannot be opened or a read fails.
bool FileReadChunks(const std::string& path, std::size_t chunk_size,
                    const std::function<void(std::string_view)>& take_chunk);

// CopyFileA: copies over an existing target unless fail_if_exists is set.
inline constexpr bool kFailIfExists = true;
inline constexpr bool kReplaceExisting = false;
bool FileCopy(const std::string& from, const std::string& to, bool fail_if_exists = kReplaceExisting);

// DeleteFileA.
bool FileDelete(const std::string& path);

// MoveFileExA with MOVEFILE_REPLACE_EXISTING: renames a file within its volume, putting it in
// the place of an existing file of the target name in one step. False when the target is a
// folder, read-only or in use or on another volume, or the source cannot be moved; both are
// then as they were.
bool FileReplace(const std::string& from, const std::string& to);

// The size of a file in bytes (GetFileAttributesExA); nothing for a folder or a missing path.
std::optional<std::uint64_t> FileSize(const std::string& path);

// True when the file can be opened for reading now: false when it is missing, a folder, denied
// to this user, or open elsewhere without read sharing.
bool FileCanBeRead(const std::string& path);

// SetFileAttributesA / GetFileAttributesA (kInvalidAttributes when the path is not found).
bool FileSetAttributes(const std::string& path, std::uint32_t attributes);
std::uint32_t FileGetAttributes(const std::string& path);

// CreateDirectoryA: creates one folder level; false when it exists or its parent is missing.
bool CreateDirectoryLevel(const std::string& path);

// Deletes a folder with everything in it. Refuses an empty path and a drive root; a path that
// names a file deletes nothing.
bool DeleteDirectoryTree(const std::string& path);

// One search of FindFiles; CloseFind ends it. Searches are not shared between threads.
struct FindSearch {
  void* handle = nullptr;
  std::uint32_t mask = 0;
  bool files_only = false;
};

// FindFirstFileA / FindNextFileA with an attribute filter. A non-empty pattern starts a new
// search (closing one that was open); an empty pattern goes on with the same search. Returns
// the next matching entry name, or an empty text when there is none (closing the search).
// An entry matches when it has one of the mask's attributes, so with mask 16 the folders match
// ("." and ".." included) and mask 0 matches nothing; in files-only mode an entry matches when
// it lacks the directory attribute, whatever the mask.
inline constexpr bool kFilesOnly = true;
inline constexpr bool kMatchByMask = false;
inline constexpr std::uint32_t kNoMask = 0;  // for files-only mode, which has no use for one
std::string FindFiles(const std::string& pattern, std::uint32_t mask, bool files_only, FindSearch& search);
void CloseFind(FindSearch& search);

// Free space available to the caller on the drive, in KB; -1 when the drive cannot be queried.
std::int64_t DiskFreeSpace(char drive_letter);

}  // namespace platform
