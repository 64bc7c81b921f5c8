// Checks on the texts that end up in ghostwj.bat, a command line that runs with full rights
// after the restart.
#pragma once

#include <string_view>

// True for a plain file name: only ASCII letters, digits, "-", "_" and ".", not empty, not
// "." or "..". Image keys must be such names.
bool IsPlainFileName(std::string_view name);

// What keeps a restore path out of the command line, in the order the checks are made.
enum class RestorePathFault {
  kNone,
  // A line break or one of & | < > ^, which would chain another command. Checked byte by byte,
  // so a two-byte character whose second byte is | or ^ is refused too: the interpreter that
  // runs the line after the restart need not know two-byte characters.
  kCommandCharacter,
  // Not a full path on a drive ("X:\" and a name): a network path or a bare file name, which
  // the DOS system cannot reach.
  kNotOnADrive,
  // A blank or a tab, at which the imaging tool splits its argument.
  kBlank,
  // A "%", which the DOS command interpreter expands.
  kPercent,
};

RestorePathFault FindRestorePathFault(std::string_view path);
