/*
 * Decides whether a name is a single plain file name. It rejects empty and dot names, separators,
 * colons and control characters, and checks for device names on an ASCII copy.
 */
#include "download_engine/core/file_name_check.h"

#include <algorithm>
#include <string>

#include "common/text/device_names.h"

namespace transfer {
namespace {

using Char = std::filesystem::path::value_type;

bool IsUnsafeCharacter(Char c) {
  // The unsigned cast keeps negative char values, which are bytes of multibyte names, out of the
  // control range below 0x20.
  return c == Char('/') || c == Char('\\') || c == Char(':') || (static_cast<unsigned>(c) < 0x20u);
}

// The name with every character outside ASCII as "?", which no device name holds.
std::string AsciiText(const std::basic_string<Char>& text) {
  std::string ascii;
  for (const Char c : text) ascii.push_back(static_cast<unsigned>(c) < 0x80u ? static_cast<char>(c) : '?');
  return ascii;
}

}  // namespace

bool IsPlainFileName(const std::filesystem::path& name) {
  const auto& text = name.native();
  if (text.empty() || name == "." || name == "..") return false;
  return std::none_of(text.begin(), text.end(), IsUnsafeCharacter) && !IsDeviceName(AsciiText(text));
}

}  // namespace transfer
