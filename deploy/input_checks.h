// Checks on the texts that end up in ghostwj.bat, a command line that runs with full rights
// after the restart, and on the image file a restore names.
#pragma once

#include <string>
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
  // A ",", at which the imaging tool splits its option into its parts.
  kComma,
  // A byte outside ASCII, such as a Chinese character: the DOS imaging tool reads short names
  // only.
  kNotAscii,
  // The image lies on the system drive, the partition the restore overwrites.
  kOnSystemDrive,
  // Nothing of that name is there.
  kNoSuchFile,
  // The path names a folder.
  kFolder,
};

// The checks of the path's text.
RestorePathFault FindRestorePathFault(std::string_view path);

// The checks of what the path names on this PC, for a path that has passed
// FindRestorePathFault.
RestorePathFault FindRestoreImageFault(const std::string& path);
