// Drive and volume calls of the platform layer, and the drives of the test API.
#include "common/platform/sim/sim_drives.h"

#include <cctype>

#include "common/platform/drives.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"

using sim::internal::DriveState;
using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// Device type codes that QueryStorageDeviceNumber reports: fixed and removable drives share
// kFileDeviceDisk, and CD-ROM drives get kFileDeviceCdRom.
constexpr std::uint32_t kFileDeviceCdRom = 0x02;
constexpr std::uint32_t kFileDeviceDisk = 0x07;

// Drives are keyed by upper-case letter, so every lookup and every host folder name goes through
// this: 'c' and 'C' reach the same drive.
char Letter(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::filesystem::path DriveFolder(const PcState& pc, char letter) {
  return pc.root / std::string(1, letter);
}

const DriveState* FindDrive(const PcState& pc, char letter) {
  const auto found = pc.drives.find(Letter(letter));
  return found == pc.drives.end() ? nullptr : &found->second;
}

DriveState* FindDrive(PcState& pc, char letter) {
  const auto found = pc.drives.find(Letter(letter));
  return found == pc.drives.end() ? nullptr : &found->second;
}

// The drive of a root text "X:\" (or "X:").
const DriveState* DriveOfRoot(const PcState& pc, const std::string& root) {
  // Only the "C:" and "C:\" forms pass; "C:\x", "CC:" or "1:" give nullptr, which GetDriveTypeOf
  // reports as kNoRootDir.
  const bool is_root = (root.size() == 2 || (root.size() == 3 && root[2] == '\\')) && root[1] == ':' &&
                       std::isalpha(static_cast<unsigned char>(root[0]));
  return is_root ? FindDrive(pc, root[0]) : nullptr;
}

// A free_kb of exactly -1 marks a volume that cannot be queried: the drive still has a type, but
// its file system and free space queries fail.
bool Queryable(const DriveState* drive) {
  return drive != nullptr && drive->free_kb != -1;
}

}  // namespace

namespace sim::internal {

// Adding a letter again replaces the whole DriveState, which resets its free space and flags. The
// host folder keeps its files, since StoreFolders only makes what is missing.
void AddDriveTo(PcState& pc, char letter, const DriveState& drive) {
  pc.drives[Letter(letter)] = drive;
  const std::filesystem::path folder = DriveFolder(pc, Letter(letter));
  StoreFolders(folder);
  // A volume's root folder is hidden and system, as Windows reports it.
  pc.attributes[PathKey(folder)] = platform::kAttrHidden | platform::kAttrSystem;
}

}  // namespace sim::internal

platform::DriveType platform::GetDriveTypeOf(const std::string& root) {
  LockedPc pc;
  const DriveState* drive = DriveOfRoot(*pc, root);
  return drive == nullptr ? platform::DriveType::kNoRootDir : drive->type;
}

bool platform::GetVolumeFileSystemName(const std::string& root, std::string& file_system) {
  LockedPc pc;
  const DriveState* drive = DriveOfRoot(*pc, root);
  if (!Queryable(drive)) return false;
  file_system = drive->file_system;
  return true;
}

bool platform::QueryStorageDeviceNumber(const std::string& device_path, platform::StorageDeviceNumber& out) {
  LockedPc pc;
  // Only the six-character form "\\.\X:" is accepted; a trailing backslash or a longer path fails
  // before any drive is looked up.
  if (device_path.size() != 6 || !device_path.starts_with("\\\\.\\") || device_path[5] != ':') return false;
  const DriveState* drive = FindDrive(*pc, device_path[4]);
  // volume_unqueryable fails only this query; the drive's file system and free space can still be
  // read.
  if (drive == nullptr || drive->volume_unqueryable) return false;
  // Any other drive type fails the query and leaves out unwritten.
  switch (drive->type) {
    case platform::DriveType::kFixed:
    case platform::DriveType::kRemovable: out.device_type = kFileDeviceDisk; break;
    case platform::DriveType::kCdRom: out.device_type = kFileDeviceCdRom; break;
    default: return false;
  }
  out.device_number = drive->device_number;
  out.partition_number = drive->partition_number;
  return true;
}

// -1 stands both for a letter with no drive and for an unqueryable volume.
std::int64_t platform::DiskFreeSpace(char drive_letter) {
  LockedPc pc;
  const DriveState* drive = FindDrive(*pc, drive_letter);
  return Queryable(drive) ? drive->free_kb : -1;
}

namespace sim {

void AddDrive(char letter, platform::DriveType type, std::int64_t free_kb, const std::string& file_system,
              std::uint32_t device_number, std::uint32_t partition_number) {
  LockedPc pc;
  internal::AddDriveTo(*pc, letter, {type, free_kb, file_system, device_number, partition_number, false});
}

// A letter without a drive changes nothing. Otherwise the host folder is deleted with errors
// ignored, and the attributes, real names and admin-only marks under it are forgotten, so a drive
// added later under that letter starts empty.
void RemoveDrive(char letter) {
  LockedPc pc;
  if (pc->drives.erase(Letter(letter)) == 0) return;
  const std::filesystem::path folder = DriveFolder(*pc, Letter(letter));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  internal::ForgetEntries(*pc, internal::PathKey(folder));
}

// Any negative value lets writes on the drive ignore free space in StoreFile; only -1 also makes
// DiskFreeSpace and GetVolumeFileSystemName fail. Unknown letters are ignored.
void SetFreeSpace(char letter, std::int64_t free_kb) {
  LockedPc pc;
  if (DriveState* drive = FindDrive(*pc, letter)) drive->free_kb = free_kb;
}

void SetVolumeUnqueryable(char letter, bool unqueryable) {
  LockedPc pc;
  if (DriveState* drive = FindDrive(*pc, letter)) drive->volume_unqueryable = unqueryable;
}

}  // namespace sim
