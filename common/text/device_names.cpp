#include "common/text/device_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The name's stem as the system reads it for device names: up to the first dot, without
// trailing blanks, in upper case.
std::string DeviceStem(std::string_view name) {
  std::string stem(name.substr(0, name.find('.')));
  std::transform(stem.begin(), stem.end(), stem.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  stem.erase(stem.find_last_not_of(' ') + 1);
  return stem;
}

bool IsNumberedPort(std::string_view stem) {
  return stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

}  // namespace

bool IsDeviceName(std::string_view name) {
  static constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
  const std::string stem = DeviceStem(name);
  return std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end() || IsNumberedPort(stem);
}
