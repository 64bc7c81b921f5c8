// Queries about the running Windows and the program itself.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// GetVersion: low byte major, next byte minor, high word build.
std::uint32_t GetWindowsVersion();

// IsWow64Process on the program's own process.
bool IsWow64();

// IsUserAnAdmin.
bool IsUserAdmin();

// Special folders by the numbers the program uses, each ending in "\"; an empty text when
// the folder cannot be found. The Windows folder is the shared one (GetSystemWindowsDirectoryA),
// never the private Windows folder that a Remote Desktop host may give each user.
enum SpecialFolder : int {
  kFolderMyDocuments = 1,
  kFolderFavorites = 2,
  kFolderDesktop = 3,
  kFolderWindows = 9,
  kFolderSystem = 10,
};
std::string GetSpecialFolder(int folder);

// The current folder (SetCurrentDirectoryA / GetCurrentDirectoryA); relative paths of every
// platform call are taken from it.
bool SetCurrentFolder(const std::string& path);
std::string CurrentFolder();

// The program's own folder, without a trailing backslash, and its executable's file name.
std::string ProgramDirectory();
std::string ProgramFileName();

// The platform's fifteen-member system-information record. Only os_name is read by the
// program; the others are kept because the record is filled whole.
struct SystemInfo {
  std::string os_name;         // 1: Windows product name
  std::string os_version;      // 2
  std::int64_t os_build = 0;   // 3
  std::string service_pack;    // 4
  std::string computer_name;   // 5
  std::string user_name;       // 6
  std::string cpu_name;        // 7
  std::int64_t cpu_count = 0;  // 8
  std::string cpu_vendor;      // 9
  std::int64_t memory_mb = 0;  // 10
  std::string windows_folder;  // 11
  std::string system_folder;   // 12
  std::string temp_folder;     // 13
  std::string organisation;    // 14
  std::string product_id;      // 15
};

// Fills the record (GetVersionExA and friends). From Windows 6.2 on the product name is not
// reported and os_name stays empty.
void ReadSystemInfo(SystemInfo& info);

}  // namespace platform
