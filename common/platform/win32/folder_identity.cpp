#include "common/platform/folder_identity.h"

#include <windows.h>

#include "common/platform/win32/scoped_handle.h"

std::optional<platform::FolderIdentity> platform::FolderIdentityOf(const std::string& path) {
  // Opening for no access at all is enough to read the identity; backup semantics lets
  // CreateFileA open a folder, and without FILE_FLAG_OPEN_REPARSE_POINT a junction or link
  // opens the folder it leads to.
  ScopedHandle folder(CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information;
  if (!folder || !GetFileInformationByHandle(folder.get(), &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    return std::nullopt;
  }
  return platform::FolderIdentity{
      information.dwVolumeSerialNumber,
      (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}
