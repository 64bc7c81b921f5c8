/*
 * Reads and writes single INI values through the Windows profile-string calls; a read gives the
 * fallback when the file, section or key is missing.
 */
#include "common/platform/ini.h"

#include <windows.h>

#include <vector>

std::string platform::ReadIniValue(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
  // A value longer than kIniValueBuffer characters comes back cut to fit the buffer.
  std::vector<char> value(platform::kIniValueBuffer);
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), fallback.c_str(), value.data(),
                                          static_cast<DWORD>(value.size()), file.c_str());
  return std::string(value.data(), length);
}

bool platform::WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& value) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != 0;
}
