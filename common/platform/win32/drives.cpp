/*
 * Thin wrappers over Win32 calls that describe a drive: its type, its file system name, and the
 * device type, disk number and partition number behind a volume path.
 */
#include "common/platform/drives.h"

// clang-format off
#include <windows.h>
#include <winioctl.h>
// clang-format on

#include "common/platform/win32/scoped_handle.h"

platform::DriveType platform::GetDriveTypeOf(const std::string& root) {
  // The GetDriveTypeA number is cast straight into DriveType, so its values must keep the Win32
  // numbering.
  return static_cast<platform::DriveType>(GetDriveTypeA(root.c_str()));
}

bool platform::GetVolumeFileSystemName(const std::string& root, std::string& file_system) {
  // The buffer is zeroed and one byte over MAX_PATH; file_system is written only on success.
  char name[MAX_PATH + 1] = {};
  if (!GetVolumeInformationA(root.c_str(), nullptr, 0, nullptr, nullptr, nullptr, name, sizeof(name))) {
    return false;
  }
  file_system = name;
  return true;
}

bool platform::QueryStorageDeviceNumber(const std::string& device_path, platform::StorageDeviceNumber& out) {
  // Read access is enough for the query, and sharing read and write lets it run while others use
  // the volume.
  ScopedHandle volume(CreateFileA(device_path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!volume) return false;
  STORAGE_DEVICE_NUMBER number = {};
  DWORD returned = 0;
  if (!DeviceIoControl(volume.get(), IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &number, sizeof(number),
                       &returned, nullptr)) {
    return false;
  }
  // out is filled only after the query has succeeded.
  out.device_type = number.DeviceType;
  out.device_number = number.DeviceNumber;
  out.partition_number = number.PartitionNumber;
  return true;
}
