// Copying one file so that a failure never costs the file already at the target: the copy is
// made under a temporary name in the target folder and put in the target's place only once it
// is whole.
#pragma once

#include <optional>
#include <string>

#include "userdata/copy_tally.h"

// Copies source to target, creating the target's folder with its missing levels. An existing
// target is replaced, whatever its attributes (hidden and read-only ones are cleared first).
// Nothing when the copy arrived; else why not, with the target as it was and no temporary file
// left behind.
std::optional<CopyFailure> CopyFileSafely(const std::string& source, const std::string& target);
