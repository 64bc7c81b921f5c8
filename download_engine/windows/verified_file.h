// The engine's executable files are checked before they are started or loaded: each must have
// the SHA-256 digest recorded when the engine was built. The file is held open from the check
// until it has been started or loaded, so that nobody can write, replace or delete it between.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace engine_files {

// Opens path denying writing and deletion to everyone, and reads it whole; returns the handle
// when its SHA-256 digest is sha256_hex (lower case), else INVALID_HANDLE_VALUE. The caller
// closes the handle once the file is started or loaded.
HANDLE OpenVerified(const std::wstring& path, std::string_view sha256_hex);

}  // namespace engine_files
