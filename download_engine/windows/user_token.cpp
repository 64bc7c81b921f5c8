/*
 * Reads the current process token to give the engine's pipe two texts: the user's SID in string
 * form and, at high or system integrity, a mandatory-label string. Both go through
 * TokenInformation, which sizes the buffer with one query and fills it with a second. Any failure
 * gives an empty text.
 */
#include "download_engine/windows/user_token.h"

// clang-format off
#include <windows.h>
#include <sddl.h>
// clang-format on

#include <cstdint>
#include <vector>

namespace engine_pipe {
namespace {

// The process token's information of that class; empty when it cannot be read.
std::vector<std::uint8_t> TokenInformation(TOKEN_INFORMATION_CLASS which) {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD bytes = 0;
  // With no buffer this call fails by design and only reports the size in bytes that the second
  // call needs.
  GetTokenInformation(token, which, nullptr, 0, &bytes);
  std::vector<std::uint8_t> information(bytes);
  if (bytes == 0 || !GetTokenInformation(token, which, information.data(), bytes, &bytes))
    information.clear();
  CloseHandle(token);
  return information;
}

}  // namespace

std::wstring CurrentUserSid() {
  const auto user = TokenInformation(TokenUser);
  wchar_t* text = nullptr;
  if (user.empty() ||
      !ConvertSidToStringSidW(reinterpret_cast<const TOKEN_USER*>(user.data())->User.Sid, &text)) {
    return L"";
  }
  std::wstring sid = text;
  // ConvertSidToStringSidW allocates the text with LocalAlloc, so it is copied into sid before
  // being freed.
  LocalFree(text);
  return sid;
}

std::wstring OwnIntegrityLabel() {
  const auto label = TokenInformation(TokenIntegrityLevel);
  if (label.empty()) return L"";
  const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(label.data())->Label.Sid;
  // The level is the label SID's last subauthority: high (0x3000) gives "HI", system (0x4000) or
  // above gives "SI", and medium or below gives empty.
  const DWORD level = *GetSidSubAuthority(sid, *GetSidSubAuthorityCount(sid) - 1);
  if (level >= SECURITY_MANDATORY_SYSTEM_RID) return L"S:(ML;;NW;;;SI)";
  if (level >= SECURITY_MANDATORY_HIGH_RID) return L"S:(ML;;NW;;;HI)";
  return L"";
}

}  // namespace engine_pipe
