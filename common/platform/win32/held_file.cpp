/*
 * Opens a file for reading while letting other programs only read it, and loads its whole content.
 * The handle stays open in the result until ReleaseHeldFile closes it, so writers are kept out in
 * between.
 */
#include "common/platform/held_file.h"

#include <windows.h>

std::optional<platform::HeldFile> platform::HoldFile(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  platform::HeldFile held{file, {}};
  LARGE_INTEGER size{};
  DWORD got = 0;
  // A file of 256 MB (268435456 bytes) or more, or one whose size cannot be read, is not held.
  if (GetFileSizeEx(file, &size) && size.QuadPart < (256 << 20)) {
    held.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    if (ReadFile(file, held.bytes.data(), static_cast<DWORD>(held.bytes.size()), &got, nullptr) &&
        got == held.bytes.size()) {
      return held;
    }
  }
  CloseHandle(file);
  return std::nullopt;
}

void platform::ReleaseHeldFile(const platform::HeldFile& file) {
  CloseHandle(file.handle);
}
