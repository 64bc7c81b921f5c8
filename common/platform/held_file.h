// Files held unchangeable: open for reading while nobody may write, replace or delete them, so
// that what was checked is what is then loaded.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct HeldFile {
  void* handle = nullptr;
  std::string bytes;  // the content, read through the held handle
};

// Opens the file denying writing and deletion to everyone and reads it whole; nothing when it
// cannot be opened so (missing, or open elsewhere for writing).
std::optional<HeldFile> HoldFile(const std::string& path);

// Closes the handle: the file may change again.
void ReleaseHeldFile(const HeldFile& file);

}  // namespace platform
