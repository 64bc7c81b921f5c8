/*
 * Checks image keys and restore paths as text, then checks a restore path against this PC's disks.
 * The text checks run in a fixed order and return the first fault, so a path holding both "&" and
 * a blank reports kCommandCharacter.
 */
#include "deploy/input_checks.h"

#include <algorithm>

#include "common/platform/files.h"
#include "deploy/drive_numbers.h"

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPlainFileNameCharacter(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// "X:\" followed by at least one more character.
bool IsFullPathOnADrive(std::string_view path) {
  // The size test comes first so the three index reads stay in range; "D:\" alone is refused
  // because it names no file.
  return path.size() > 3 && IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\';
}

bool Holds(std::string_view path, std::string_view characters) {
  return path.find_first_of(characters) != std::string_view::npos;
}

bool IsAscii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  // "." and ".." pass the character test but name the folder itself or its parent, so they are
  // refused by name.
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), IsPlainFileNameCharacter);
}

RestorePathFault FindRestorePathFault(std::string_view path) {
  // This runs before the drive check, so a command character is reported even in a path that is
  // not on a drive.
  if (Holds(path, "\r\n&|<>^")) return RestorePathFault::kCommandCharacter;
  if (!IsFullPathOnADrive(path)) return RestorePathFault::kNotOnADrive;
  if (Holds(path, " \t")) return RestorePathFault::kBlank;
  if (Holds(path, "%")) return RestorePathFault::kPercent;
  if (Holds(path, ",")) return RestorePathFault::kComma;
  if (!std::all_of(path.begin(), path.end(), IsAscii)) return RestorePathFault::kNotAscii;
  return RestorePathFault::kNone;
}

RestorePathFault FindRestoreImageFault(const std::string& path) {
  // Only the drive letters are compared, so "c:\x.gho" is refused when Windows is on C:.
  if (OnOneDrive(path, SystemDriveRoot())) return RestorePathFault::kOnSystemDrive;
  const std::uint32_t attributes = platform::FileGetAttributes(path);
  // Any path whose attributes cannot be read is reported as missing.
  if (attributes == platform::kInvalidAttributes) return RestorePathFault::kNoSuchFile;
  if (attributes & platform::kAttrDirectory) return RestorePathFault::kFolder;
  return RestorePathFault::kNone;
}
