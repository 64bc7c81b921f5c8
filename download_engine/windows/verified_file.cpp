/*
 * Hashes a file through the same handle that holds it open, so the bytes checked are the bytes
 * later started or loaded. ReadWhole reads it in one call and returns empty on any failure or on a
 * size above 256 << 20 bytes (256 MiB).
 */
#include "download_engine/windows/verified_file.h"

#include <string>

#include "common/sha256.h"

namespace engine_files {
namespace {

std::string ReadWhole(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size) || size.QuadPart > (256 << 20)) return {};
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) || got != bytes.size()) {
    return {};
  }
  return bytes;
}

}  // namespace

HANDLE OpenVerified(const std::wstring& path, std::string_view sha256_hex) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return file;
  const std::string bytes = ReadWhole(file);
  // An empty file fails here too, because its empty read cannot be told apart from a failed one.
  if (!bytes.empty() && Sha256Hex(Sha256(bytes)) == sha256_hex) return file;
  CloseHandle(file);
  return INVALID_HANDLE_VALUE;
}

}  // namespace engine_files
