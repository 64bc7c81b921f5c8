// Queries about the running Windows and the program, and their test settings.
#include <filesystem>

#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"
#include "common/platform/system.h"

using sim::internal::HostEntry;
using sim::internal::LockedPc;
using sim::internal::ParseWindowsPath;
using sim::internal::Resolve;
using sim::internal::SystemState;
using sim::internal::WindowsPath;
using sim::internal::WindowsPathText;

namespace {

// From Windows 6.2 on GetVersionExA gives no product name.
bool ReportsProductName(std::uint32_t version) {
  // The version value packs the major number in its low byte and the minor number in the next
  // byte. For example, 5 and 1 give 5.1, which still reports a name, while 6 and 2 give 6.2, which
  // does not.
  const std::uint32_t major = version & 0xFF;
  const std::uint32_t minor = (version >> 8) & 0xFF;
  return major < 6 || (major == 6 && minor < 2);
}

std::string FolderText(const SystemState& system, int folder) {
  const auto found = system.special_folders.find(folder);
  if (found == system.special_folders.end() || found->second.empty()) return "";
  return found->second.ends_with("\\") ? found->second : found->second + "\\";
}

// Drops at most one trailing backslash, so an empty string stays empty.
std::string WithoutTrailingSeparator(std::string path) {
  if (path.ends_with("\\")) path.pop_back();
  return path;
}

}  // namespace

// Each getter here builds a temporary LockedPc, so the lock is held only while the value is copied
// out, and is released at the end of the full expression.
std::uint32_t platform::GetWindowsVersion() {
  return LockedPc()->system.version;
}

bool platform::IsWow64() {
  return LockedPc()->system.wow64;
}

bool platform::IsUserAdmin() {
  return LockedPc()->system.admin;
}

std::string platform::GetSpecialFolder(int folder) {
  return FolderText(LockedPc()->system, folder);
}

// Resolve is checked first, so a missing path or a file leaves the current folder unchanged and
// returns false. The stored text comes from parsing the path against the previous current folder,
// so a relative path is taken from there.
bool platform::SetCurrentFolder(const std::string& path) {
  LockedPc pc;
  std::optional<HostEntry> entry = Resolve(*pc, path);
  if (!entry || !std::filesystem::is_directory(entry->host)) return false;
  std::optional<WindowsPath> parsed = ParseWindowsPath(path, pc->system.current_folder);
  pc->system.current_folder = WindowsPathText(*parsed);
  return true;
}

std::string platform::CurrentFolder() {
  return LockedPc()->system.current_folder;
}

std::string platform::ProgramDirectory() {
  return LockedPc()->system.program_directory;
}

std::string platform::ProgramFileName() {
  return LockedPc()->system.program_file_name;
}

// Only the version fields and the two folders come from the simulated PC. Every other field is
// fixed text or a fixed number.
void platform::ReadSystemInfo(platform::SystemInfo& info) {
  LockedPc pc;
  const SystemState& system = pc->system;
  const std::uint32_t version = system.version;
  info.os_name = ReportsProductName(version) ? system.product_name : "";
  // For example, a version with low byte 5, next byte 1 and upper half 2600 gives os_version "5.1"
  // and os_build 2600. The mask 0x7FFF drops the top bit of the upper half.
  info.os_version = std::to_string(version & 0xFF) + "." + std::to_string((version >> 8) & 0xFF);
  info.os_build = (version >> 16) & 0x7FFF;
  info.service_pack = "";
  info.computer_name = "PC";
  info.user_name = "user";
  info.cpu_name = "Simulated CPU";
  info.cpu_count = 2;
  info.cpu_vendor = "GenuineIntel";
  info.memory_mb = 4096;
  // FolderText adds a trailing backslash and this call removes it, so the info holds folders
  // without one. temp_folder is built on the Windows folder, so an unset Windows folder gives just
  // \Temp.
  info.windows_folder = WithoutTrailingSeparator(FolderText(system, platform::kFolderWindows));
  info.system_folder = WithoutTrailingSeparator(FolderText(system, platform::kFolderSystem));
  info.temp_folder = info.windows_folder + "\\Temp";
  info.organisation = "";
  info.product_id = "";
}

namespace sim {

// The value is stored as given, in the packed form that GetWindowsVersion returns and
// ReadSystemInfo takes apart.
void SetWindowsVersion(std::uint32_t get_version_value) {
  LockedPc()->system.version = get_version_value;
}

void SetWow64(bool wow64) {
  LockedPc()->system.wow64 = wow64;
}

void SetAdmin(bool admin) {
  LockedPc()->system.admin = admin;
}

void SetSpecialFolder(int folder, const std::string& path) {
  LockedPc()->system.special_folders[folder] = path;
}

// Also updates the program's own entry in the process list, found by program_process_id, so a
// process listing shows the new file name. Other processes keep their exe_file.
void SetProgramPath(const std::string& directory, const std::string& file_name) {
  LockedPc pc;
  pc->system.program_directory = directory;
  pc->system.program_file_name = file_name;
  for (sim::internal::ProcessState& process : pc->processes) {
    if (process.id == pc->program_process_id) process.exe_file = file_name;
  }
}

void SetProductName(const std::string& name) {
  LockedPc()->system.product_name = name;
}

}  // namespace sim
