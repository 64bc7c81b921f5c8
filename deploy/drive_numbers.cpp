#include "deploy/drive_numbers.h"

#include <cstdint>

#include "common/platform/drives.h"
#include "common/platform/system.h"

namespace {

// Asks the volume of the drive (device path "\\.\D:") for its device numbers.
bool QueryVolume(const std::string& drive, StorageDeviceNumber& number) {
  return QueryStorageDeviceNumber("\\\\.\\" + drive.substr(0, 1) + ":", number);
}

}  // namespace

std::string SystemDriveRoot() {
  return GetSpecialFolder(kFolderWindows).substr(0, 1) + ":\\";
}

int GhostDiskNumber(const std::string& drive) {
  StorageDeviceNumber number;
  if (!QueryVolume(drive, number)) return -1;
  // The fields are signed 32-bit numbers; the addition wraps as it does in 32 bits.
  return static_cast<std::int32_t>(number.device_number + 1u);
}

int DrivePartitionNumber(const std::string& drive) {
  StorageDeviceNumber number;
  if (!QueryVolume(drive, number)) return -1;
  return static_cast<std::int32_t>(number.partition_number);
}
