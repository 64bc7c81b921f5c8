// A folder only administrators may change.
#pragma once

#include <string>

// Creates the folder when missing and gives it access rules of its own, not inherited, which what
// it holds inherits: administrators and SYSTEM may change it, and everyone else may only read and
// run. An existing folder is given the same rules. False when they cannot be set.
bool MakeAdminOnlyFolder(const std::string& path);
