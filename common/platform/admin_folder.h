// A folder only administrators may change.
#pragma once

#include <string>

namespace platform {

// Creates the folder when missing and gives it access rules of its own, not inherited, which what
// it holds inherits: administrators own it, administrators and SYSTEM may change it, and everyone
// else may only read and run. An existing folder is given the same rules. True only when the
// rules were set and, read back, let no one else change the folder (under Wine, which keeps no
// access rules, when they were set without an error). False for a junction or symbolic link
// (its rules are never touched, nor those of the folder it leads to) and for a file in the
// folder's place.
bool MakeAdminOnlyFolder(const std::string& path);

}  // namespace platform
