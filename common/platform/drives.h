// Drives and volumes.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// GetDriveTypeA results.
enum class DriveType : int {
  kUnknown = 0,
  kNoRootDir = 1,
  kRemovable = 2,
  kFixed = 3,
  kRemote = 4,
  kCdRom = 5,
  kRamDisk = 6,
};

// GetDriveTypeA of a root such as "C:\".
DriveType GetDriveTypeOf(const std::string& root);

// GetVolumeInformationA: the file-system name of a root such as "C:\" ("NTFS", "FAT32");
// nothing when the volume cannot be queried.
bool GetVolumeFileSystemName(const std::string& root, std::string& file_system);

// What IOCTL_STORAGE_GET_DEVICE_NUMBER reports for a volume.
struct StorageDeviceNumber {
  std::uint32_t device_type = 0;
  std::uint32_t device_number = 0;
  std::uint32_t partition_number = 0;
};

// Opens a device path such as "\\.\C:" (CreateFileA) and asks it for its device number
// (DeviceIoControl). False when it cannot be opened or queried.
bool QueryStorageDeviceNumber(const std::string& device_path, StorageDeviceNumber& out);

}  // namespace platform
