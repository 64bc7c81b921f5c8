// Checks on the texts that end up in ghostwj.bat, a command line that runs with full rights
// after the restart.
#pragma once

#include <string_view>

// True for a plain file name: only ASCII letters, digits, "-", "_" and ".", not empty, not
// "." or "..". Image keys must be such names.
bool IsPlainFileName(std::string_view name);

// False when the path holds a line break or one of & | < > ^, which would chain another
// command. Checked byte by byte, so a two-byte character whose second byte is | or ^ is refused
// too: the interpreter that runs the line after the restart need not know two-byte characters.
bool IsSafeCommandPath(std::string_view path);
