/*
 * Gathers facts about the machine and the running program: Windows version and product name,
 * computer and user names, processor, memory, standard folders and registration values.
 * ReadSystemInfo fills a SystemInfo through four helpers; a failed source call leaves its field
 * unchanged or empty. QueryFolder and CurrentFolder give an empty string for a path that does not
 * fit MAX_PATH.
 */
#include "common/platform/system.h"

// clang-format off
#include <windows.h>
#include <shlobj.h>
// clang-format on

#include <cstring>

#include "common/text/backslash.h"

namespace {

using FolderQuery = UINT(WINAPI*)(LPSTR, UINT);

std::string WithBackslash(std::string folder) {
  // An empty folder stays empty, so a failed lookup does not become a lone backslash.
  if (!folder.empty() && !EndsWithBackslash(folder)) folder += '\\';
  return folder;
}

std::string ShellFolder(int csidl) {
  char path[MAX_PATH] = {};
  if (!SHGetSpecialFolderPathA(nullptr, path, csidl, FALSE)) return "";
  return path;
}

// GetSystemWindowsDirectoryA, GetSystemDirectoryA, GetTempPathA and their kind: "" when the path
// does not fit.
std::string QueryFolder(FolderQuery query) {
  char path[MAX_PATH] = {};
  // These calls return the length without the terminator, or the size needed when the buffer is
  // too small, so a result of MAX_PATH or more means the path did not fit.
  UINT length = query(path, MAX_PATH);
  return length == 0 || length >= MAX_PATH ? "" : std::string(path, length);
}

// GetTempPathA takes size and buffer in the other order, so this adapts it to the FolderQuery
// shape.
UINT WINAPI TempFolder(LPSTR buffer, UINT size) {
  return GetTempPathA(size, buffer);
}

std::string ModulePath() {
  char path[MAX_PATH] = {};
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, length);
}

std::string RegistryText(HKEY root, const char* key, const char* value) {
  HKEY opened;
  if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return "";
  char text[1024];
  DWORD size = sizeof(text);
  DWORD type = 0;
  // Only REG_SZ text up to 1024 bytes is taken; a longer value fails and gives "".
  LONG result = RegQueryValueExA(opened, value, nullptr, &type, reinterpret_cast<BYTE*>(text), &size);
  RegCloseKey(opened);
  if (result != ERROR_SUCCESS || type != REG_SZ) return "";
  // The length stops at the first zero byte, whether or not the stored value ends with one.
  return std::string(text, strnlen(text, size));
}

// The product names of the Windows versions that report themselves by version number; later
// versions have none.
std::string ProductName(const OSVERSIONINFOEXA& version) {
  const bool workstation = version.wProductType == VER_NT_WORKSTATION;
  // Major and minor fold into one number: 6.1 gives 61, Windows 7 or Server 2008 R2; 6.2 gives 62
  // and falls to the empty default.
  switch (version.dwMajorVersion * 10 + version.dwMinorVersion) {
    case 50: return "Windows 2000";
    case 51: return "Windows XP";
    case 52:
      if (workstation) return "Windows XP Professional x64 Edition";
      return GetSystemMetrics(SM_SERVERR2) ? "Windows Server 2003 R2" : "Windows Server 2003";
    case 60: return workstation ? "Windows Vista" : "Windows Server 2008";
    case 61: return workstation ? "Windows 7" : "Windows Server 2008 R2";
    default: return "";
  }
}

void FillVersion(platform::SystemInfo& info) {
  OSVERSIONINFOEXA version = {};
  version.dwOSVersionInfoSize = sizeof(version);
  // On failure every version field keeps its old value.
  if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version))) return;
  info.os_name = ProductName(version);
  info.os_version = std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion);
  info.os_build = version.dwBuildNumber;
  info.service_pack = version.szCSDVersion;
}

void FillMachine(platform::SystemInfo& info) {
  // Both buffer sizes count their terminator; a failed call leaves its field unchanged.
  char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
  DWORD size = sizeof(name);
  if (GetComputerNameA(name, &size)) info.computer_name = name;
  char user[257] = {};
  size = sizeof(user);
  if (GetUserNameA(user, &size)) info.user_name = user;
  const char* cpu_key = "HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";
  info.cpu_name = RegistryText(HKEY_LOCAL_MACHINE, cpu_key, "ProcessorNameString");
  info.cpu_vendor = RegistryText(HKEY_LOCAL_MACHINE, cpu_key, "VendorIdentifier");
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  info.cpu_count = system.dwNumberOfProcessors;
  MEMORYSTATUSEX memory = {};
  memory.dwLength = sizeof(memory);
  if (GlobalMemoryStatusEx(&memory))
    info.memory_mb = static_cast<std::int64_t>(memory.ullTotalPhys / 1048576);
}

void FillFolders(platform::SystemInfo& info) {
  info.windows_folder = QueryFolder(GetSystemWindowsDirectoryA);
  info.system_folder = QueryFolder(GetSystemDirectoryA);
  info.temp_folder = QueryFolder(TempFolder);
}

void FillRegistration(platform::SystemInfo& info) {
  const char* key = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
  info.organisation = RegistryText(HKEY_LOCAL_MACHINE, key, "RegisteredOrganization");
  info.product_id = RegistryText(HKEY_LOCAL_MACHINE, key, "ProductId");
}

}  // namespace

// The raw packed value: major version in the low byte, minor in the next, build in the high word.
std::uint32_t platform::GetWindowsVersion() {
  return GetVersion();
}

bool platform::IsWow64() {
  BOOL wow64 = FALSE;
  // False both when the query fails and when the process does not run under WOW64.
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

bool platform::IsUserAdmin() {
  return IsUserAnAdmin();
}

// Results end with a backslash, e.g. "C:\Windows\"; an unknown code or a failed lookup gives "".
std::string platform::GetSpecialFolder(int folder) {
  switch (folder) {
    case platform::kFolderMyDocuments: return WithBackslash(ShellFolder(CSIDL_PERSONAL));
    case platform::kFolderFavorites: return WithBackslash(ShellFolder(CSIDL_FAVORITES));
    case platform::kFolderDesktop: return WithBackslash(ShellFolder(CSIDL_DESKTOPDIRECTORY));
    case platform::kFolderWindows: return WithBackslash(QueryFolder(GetSystemWindowsDirectoryA));
    case platform::kFolderSystem: return WithBackslash(QueryFolder(GetSystemDirectoryA));
    default: return "";
  }
}

bool platform::SetCurrentFolder(const std::string& path) {
  return SetCurrentDirectoryA(path.c_str()) != FALSE;
}

std::string platform::CurrentFolder() {
  char buffer[MAX_PATH];
  DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
  return length == 0 || length >= MAX_PATH ? std::string() : std::string(buffer, length);
}

std::string platform::ProgramDirectory() {
  std::string path = ModulePath();
  std::size_t separator = LastBackslash(path);
  // "C:\App\run.exe" gives "C:\App" here and "run.exe" from ProgramFileName.
  return separator == std::string::npos ? "" : path.substr(0, separator);
}

std::string platform::ProgramFileName() {
  std::string path = ModulePath();
  std::size_t separator = LastBackslash(path);
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

void platform::ReadSystemInfo(platform::SystemInfo& info) {
  FillVersion(info);
  FillMachine(info);
  FillFolders(info);
  FillRegistration(info);
}
