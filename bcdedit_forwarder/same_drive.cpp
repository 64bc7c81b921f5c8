/*
 * Compares the drive letters of two paths without regard to case; a path that does not start with
 * "X:" matches nothing.
 */
#include "bcdedit_forwarder/same_drive.h"

#include <cwctype>

namespace {

bool HasDrive(std::wstring_view folder) {
  return folder.size() > 1 && folder[1] == L':';
}

}  // namespace

bool OnOneDrive(std::wstring_view folder, std::wstring_view other) {
  return HasDrive(folder) && HasDrive(other) && std::towupper(folder[0]) == std::towupper(other[0]);
}
