// The boot chain's files carried inside the program, by file name ("grldr", "bcdedit.exe").
#pragma once

#include <string_view>

// The bytes of the carried file; empty when the program was built without it.
std::string_view OutsideFile(std::string_view file_name);
