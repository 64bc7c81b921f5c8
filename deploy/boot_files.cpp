#include "deploy/boot_files.h"

#include <string>

#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "deploy/drive_numbers.h"
#include "deploy/os_version_code.h"
#include "deploy/outside_files.h"

namespace {

// Writes the carried file of that name to the system drive root.
bool WriteToSystemRoot(const char* file_name) {
  const bool written = platform::FileWriteBytes(SystemDriveRoot() + file_name, OutsideFile(file_name));
  gui::ProcessPendingEvents();
  return written;
}

}  // namespace

bool BootChainAvailable() {
  for (const char* name : {"rdos.ima", "grldr", "menu.lst", "grldr.mbr", "bcdedit.exe"}) {
    if (OutsideFile(name).empty()) return false;
  }
  return true;
}

bool WriteBootFiles() {
  bool all_written = WriteToSystemRoot("rdos.ima");
  all_written = WriteToSystemRoot("grldr") && all_written;
  all_written = WriteToSystemRoot("menu.lst") && all_written;
  if (UsesBootConfigurationData(OsVersionCode())) all_written = WriteToSystemRoot("grldr.mbr") && all_written;
  return all_written;
}
