// INI files with the Windows private-profile semantics: section and key names compare without
// regard to case, values are read into a 10240-byte buffer, "" is the default, and a write
// creates the file or the section when missing.
#pragma once

#include <string>

namespace platform {

inline constexpr std::size_t kIniValueBuffer = 10240;

// GetPrivateProfileStringA.
std::string ReadIniValue(const std::string& file, const std::string& section, const std::string& key,
                         const std::string& fallback = "");

// WritePrivateProfileStringA.
bool WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value);

}  // namespace platform
