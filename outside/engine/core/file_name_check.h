// The download's file name must name a file directly inside the save folder.
#pragma once

#include <filesystem>

namespace transfer {

// True for a plain file name: not empty, not "." or "..", and without a path separator, a drive
// colon or a control character.
bool IsPlainFileName(const std::filesystem::path& name);

}  // namespace transfer
