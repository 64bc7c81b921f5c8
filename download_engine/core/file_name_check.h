// The download's file name must name a file directly inside the save folder.
#pragma once

#include <filesystem>

namespace transfer {

// True for a plain file name: not empty, not "." or "..", without a path separator, a drive
// colon or a control character, and not a device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, in any case, with any extension and with trailing blanks or dots).
bool IsPlainFileName(const std::filesystem::path& name);

}  // namespace transfer
