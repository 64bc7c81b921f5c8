/*
 * Finds the system drive through the Windows folder and turns a drive letter into the disk and
 * partition numbers its volume reports, by opening "\\.\X:" and querying its device numbers.
 * Either number is -1 when the query fails.
 */
#include "deploy/drive_numbers.h"

#include <cctype>
#include <cstdint>

#include "common/platform/drives.h"
#include "common/platform/system.h"

namespace {

// Asks the volume of the drive (device path "\\.\D:") for its device numbers.
bool QueryVolume(const std::string& drive, platform::StorageDeviceNumber& number) {
  // Only the first character of drive is used, so "D:\dmrv" and "D" both open "\\.\D:".
  return platform::QueryStorageDeviceNumber("\\\\.\\" + drive.substr(0, 1) + ":", number);
}

}  // namespace

std::string SystemDriveRoot() {
  return platform::GetSpecialFolder(platform::kFolderWindows).substr(0, 1) + ":\\";
}

bool OnOneDrive(const std::string& path, const std::string& other) {
  // The ':' test rejects a network path or an empty text, and text[0] is read only after the size
  // check passes.
  const auto on_a_drive = [](const std::string& text) { return text.size() > 1 && text[1] == ':'; };
  const auto letter = [](const std::string& text) {
    return std::toupper(static_cast<unsigned char>(text[0]));
  };
  return on_a_drive(path) && on_a_drive(other) && letter(path) == letter(other);
}

bool SystemFoldersOnOneDrive() {
  return OnOneDrive(platform::GetSpecialFolder(platform::kFolderWindows),
                    platform::GetSpecialFolder(platform::kFolderSystem));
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
