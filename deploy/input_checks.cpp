#include "deploy/input_checks.h"

#include <algorithm>

namespace {

bool IsPlainFileNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), IsPlainFileNameCharacter);
}

bool IsSafeCommandPath(std::string_view path) {
  return path.find_first_of("\r\n&|<>^") == std::string_view::npos;
}
