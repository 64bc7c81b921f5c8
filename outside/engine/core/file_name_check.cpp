#include "outside/engine/core/file_name_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace transfer {
namespace {

using Char = std::filesystem::path::value_type;

bool IsUnsafeCharacter(Char c) {
  return c == Char('/') || c == Char('\\') || c == Char(':') || (static_cast<unsigned>(c) < 0x20u);
}

// The name's stem as the system reads it for device names: up to the first dot, without
// trailing blanks, in upper case.
std::string DeviceStem(const std::basic_string<Char>& text) {
  std::string stem;
  for (const Char c : text) {
    if (c == Char('.')) break;
    stem.push_back(static_cast<unsigned>(c) < 0x80u ? static_cast<char>(std::toupper(static_cast<int>(c)))
                                                    : '?');
  }
  while (!stem.empty() && stem.back() == ' ') stem.pop_back();
  return stem;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9 name devices, whatever follows them.
bool IsDeviceName(const std::basic_string<Char>& text) {
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  const std::string stem = DeviceStem(text);
  if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end()) return true;
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

}  // namespace

bool IsPlainFileName(const std::filesystem::path& name) {
  const auto& text = name.native();
  if (text.empty() || name == "." || name == "..") return false;
  return std::none_of(text.begin(), text.end(), IsUnsafeCharacter) && !IsDeviceName(text);
}

}  // namespace transfer
