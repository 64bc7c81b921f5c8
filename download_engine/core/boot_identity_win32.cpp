#include <windows.h>
// after windows.h
#include <ntsecapi.h>

#include <array>
#include <cstdio>

#include "download_engine/core/boot_identity.h"

namespace transfer {
namespace {

// A volatile key lives in memory only: the system never stores it, so it is gone after a restart
// (and after the user logs off, which only makes a run count as another start's).
constexpr wchar_t kKey[] = L"Software\\Lanshi\\DownloadEngine\\ThisStart";
constexpr wchar_t kValue[] = L"identity";
using Identity = std::array<unsigned char, 16>;

std::string Hex(const Identity& identity) {
  std::string text;
  for (const unsigned char byte : identity) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", byte);
    text += digits;
  }
  return text;
}

// Draws the identity and stores it under the key; empty when either fails.
std::string StoreNewIdentity(HKEY key) {
  Identity identity{};
  if (!RtlGenRandom(identity.data(), identity.size())) return "";
  const LSTATUS stored = RegSetValueExW(key, kValue, 0, REG_BINARY, identity.data(), identity.size());
  return stored == ERROR_SUCCESS ? Hex(identity) : "";
}

std::string ReadIdentity(HKEY key) {
  Identity identity{};
  DWORD size = identity.size();
  DWORD type = 0;
  const LSTATUS read = RegQueryValueExW(key, kValue, nullptr, &type, identity.data(), &size);
  return read == ERROR_SUCCESS && type == REG_BINARY && size == identity.size() ? Hex(identity) : "";
}

}  // namespace

// The first call of this start makes the key and draws the identity; later calls read it. A call
// that finds the key before its maker has stored the identity reads none.
std::string ThisBootIdentity() {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_VOLATILE,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return "";
  }
  const std::string identity = disposition == REG_CREATED_NEW_KEY ? StoreNewIdentity(key) : ReadIdentity(key);
  RegCloseKey(key);
  return identity;
}

}  // namespace transfer
