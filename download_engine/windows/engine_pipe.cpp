/*
 * Implements the per-user named pipe used between the front library and the host. PipeName and
 * CreateInstance both derive from the current user's SID, and either gives up when no SID is
 * found. Open is the client side and waits at most once for a busy pipe. Each message is a 4-byte
 * length in host byte order followed by that many bytes, capped at kLargestMessage in both
 * directions.
 */
#include "download_engine/windows/engine_pipe.h"

#include <sddl.h>

#include <cstdint>

#include "download_engine/service/engine_wire.h"
#include "download_engine/windows/user_token.h"

namespace engine_pipe {
namespace {

// The in and out buffer size requested for each pipe instance.
constexpr DWORD kPipeBufferBytes = 64 * 1024;

// ReadFile may return fewer bytes than asked, so the loop keeps reading. A read of zero bytes
// counts as a broken pipe, which keeps the loop from spinning forever.
bool ReadExactly(HANDLE pipe, char* bytes, DWORD count) {
  while (count > 0) {
    DWORD got = 0;
    if (!ReadFile(pipe, bytes, count, &got, nullptr) || got == 0) return false;
    bytes += got;
    count -= got;
  }
  return true;
}

// The same loop for writes: partial writes continue, and a zero-byte write fails.
bool WriteExactly(HANDLE pipe, const char* bytes, DWORD count) {
  while (count > 0) {
    DWORD put = 0;
    if (!WriteFile(pipe, bytes, count, &put, nullptr) || put == 0) return false;
    bytes += put;
    count -= put;
  }
  return true;
}

}  // namespace

std::wstring PipeName() {
  const std::wstring sid = CurrentUserSid();
  return sid.empty() ? L"" : L"\\\\.\\pipe\\lanshi-download-engine-" + sid;
}

HANDLE CreateInstance(const std::wstring& name, bool first) {
  const std::wstring sid = CurrentUserSid();
  // The protected DACL ("D:P") grants generic all only to the user's SID and to SYSTEM, and the
  // integrity label is appended after it.
  const std::wstring sddl = L"D:P(A;;GA;;;" + sid + L")(A;;GA;;;SY)" + OwnIntegrityLabel();
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
  if (sid.empty() || !ConvertStringSecurityDescriptorToSecurityDescriptorW(
                         sddl.c_str(), SDDL_REVISION_1, &security.lpSecurityDescriptor, nullptr)) {
    return INVALID_HANDLE_VALUE;
  }
  const HANDLE pipe =
      CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
                       PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                       PIPE_UNLIMITED_INSTANCES, kPipeBufferBytes, kPipeBufferBytes, 0, &security);
  // The descriptor is needed only while CreateNamedPipeW runs, so it is freed whether or not the
  // pipe was created.
  LocalFree(security.lpSecurityDescriptor);
  return pipe;
}

HANDLE Open(const std::wstring& name, DWORD wait_ms) {
  // Only ERROR_PIPE_BUSY leads to a retry: after waiting up to wait_ms for a free instance, the
  // open is tried once more. Any other failure returns INVALID_HANDLE_VALUE at once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
    if (pipe != INVALID_HANDLE_VALUE || GetLastError() != ERROR_PIPE_BUSY) return pipe;
    if (!WaitNamedPipeW(name.c_str(), wait_ms)) break;
  }
  return INVALID_HANDLE_VALUE;
}

bool WriteMessage(HANDLE pipe, std::string_view message) {
  // An oversized message is refused before anything is written, so the peer never receives a
  // partial message.
  if (message.size() > engine_service::kLargestMessage) return false;
  const auto length = static_cast<std::uint32_t>(message.size());
  return WriteExactly(pipe, reinterpret_cast<const char*>(&length), sizeof length) &&
         WriteExactly(pipe, message.data(), length);
}

std::optional<std::string> ReadMessage(HANDLE pipe) {
  std::uint32_t length = 0;
  if (!ReadExactly(pipe, reinterpret_cast<char*>(&length), sizeof length)) return std::nullopt;
  // The length is checked before allocating, so a bogus prefix cannot ask for a huge buffer.
  if (length > engine_service::kLargestMessage) return std::nullopt;
  std::string message(length, '\0');
  if (!ReadExactly(pipe, message.data(), length)) return std::nullopt;
  return message;
}

}  // namespace engine_pipe
