#include "deploy/drive_numbers.h"

#include <cctype>
#include <cstdint>

#include "common/platform/drives.h"
#include "common/platform/system.h"

namespace {

// Asks the volume of the drive (device path "\\.\D:") for its device numbers.
bool QueryVolume(const std::string& drive, platform::StorageDeviceNumber& number) {
  return platform::QueryStorageDeviceNumber("\\\\.\\" + drive.substr(0, 1) + ":", number);
}

}  // namespace

std::string SystemDriveRoot() {
  return platform::GetSpecialFolder(platform::kFolderWindows).substr(0, 1) + ":\\";
}

bool SystemFoldersOnOneDrive() {
  const std::string windows = platform::GetSpecialFolder(platform::kFolderWindows);
  const std::string system = platform::GetSpecialFolder(platform::kFolderSystem);
  const auto drive = [](const std::string& folder) {
    return std::toupper(static_cast<unsigned char>(folder[0]));
  };
  return windows.size() > 1 && system.size() > 1 && windows[1] == ':' && system[1] == ':' &&
         drive(windows) == drive(system);
}

int GhostDiskNumber(const std::string& drive) {
  platform::StorageDeviceNumber number;
  if (!QueryVolume(drive, number)) return -1;
  // The fields are signed 32-bit numbers; the addition wraps as it does in 32 bits.
  return static_cast<std::int32_t>(number.device_number + 1u);
}

int DrivePartitionNumber(const std::string& drive) {
  platform::StorageDeviceNumber number;
  if (!QueryVolume(drive, number)) return -1;
  return static_cast<std::int32_t>(number.partition_number);
}
