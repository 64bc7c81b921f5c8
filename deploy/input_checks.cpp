#include "deploy/input_checks.h"

#include <algorithm>

namespace {

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsPlainFileNameCharacter(char c) {
  return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
}

// "X:\" followed by at least one more character.
bool IsFullPathOnADrive(std::string_view path) {
  return path.size() > 3 && IsAsciiLetter(path[0]) && path[1] == ':' && path[2] == '\\';
}

bool Holds(std::string_view path, std::string_view characters) {
  return path.find_first_of(characters) != std::string_view::npos;
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), IsPlainFileNameCharacter);
}

RestorePathFault FindRestorePathFault(std::string_view path) {
  if (Holds(path, "\r\n&|<>^")) return RestorePathFault::kCommandCharacter;
  if (!IsFullPathOnADrive(path)) return RestorePathFault::kNotOnADrive;
  if (Holds(path, " \t")) return RestorePathFault::kBlank;
  if (Holds(path, "%")) return RestorePathFault::kPercent;
  return RestorePathFault::kNone;
}
