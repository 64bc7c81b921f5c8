/*
 * HostConnection is a process-wide singleton holding one pipe handle behind a mutex; every *Locked
 * helper expects that mutex held. Init reuses a live connection, or connects, or else starts the
 * host process and, with wait, keeps connecting and pinging for up to 15 seconds. Call works only
 * between Init and UnInit. ExchangeLocked drops the handle after any failed exchange, so the next
 * Call reconnects.
 */
#include "download_engine/windows/host_connection.h"

#include "download_engine/windows/engine_pipe.h"
#include "download_engine/windows/host_process.h"

namespace engine_front {
namespace {

constexpr DWORD kHostStartMs = 15000;
constexpr DWORD kBusyWaitMs = 2000;

// A ping succeeds only when a reply decodes and its result is 1.
bool IsPing(const std::optional<engine_service::EngineReply>& reply) {
  return reply && reply->result == 1;
}

}  // namespace

HostConnection& HostConnection::Instance() {
  static HostConnection connection;
  return connection;
}

int HostConnection::Init(bool wait) {
  std::lock_guard guard(lock_);
  // The flag is set before any attempt, so even after Init returns 0, later Calls still try to
  // connect.
  initialised_ = true;
  const engine_service::EngineRequest ping{engine_service::EngineCall::kPing};
  if (pipe_ != INVALID_HANDLE_VALUE && IsPing(ExchangeLocked(ping))) return 1;
  // A wait of only 1 ms: a host that exists but is busy is not waited for here.
  if (ConnectLocked(1) && IsPing(ExchangeLocked(ping))) return 1;
  if (!StartHostProcess()) return 0;
  // Without wait this returns right after starting the host, unconnected; the first Call makes the
  // connection.
  if (!wait) return 1;
  // Each pass can block up to kBusyWaitMs in Open and then sleep 50 ms, so the loop may run about
  // 2 seconds past the deadline.
  const ULONGLONG deadline = GetTickCount64() + kHostStartMs;
  while (GetTickCount64() < deadline) {
    if (ConnectLocked(kBusyWaitMs) && IsPing(ExchangeLocked(ping))) return 1;
    Sleep(50);
  }
  return 0;
}

int HostConnection::UnInit() {
  std::lock_guard guard(lock_);
  const int was_initialised = initialised_ ? 1 : 0;
  initialised_ = false;
  CloseLocked();
  return was_initialised;
}

std::optional<engine_service::EngineReply> HostConnection::Call(
    const engine_service::EngineRequest& request) {
  std::lock_guard guard(lock_);
  if (!initialised_) return std::nullopt;
  // A connection dropped by an earlier failure is made again here, with a busy wait of up to 2
  // seconds.
  if (pipe_ == INVALID_HANDLE_VALUE && !ConnectLocked(kBusyWaitMs)) return std::nullopt;
  return ExchangeLocked(request);
}

bool HostConnection::ConnectLocked(DWORD wait_ms) {
  // Any old handle is closed first, so reconnecting never leaks it.
  CloseLocked();
  const std::wstring name = engine_pipe::PipeName();
  if (!name.empty()) pipe_ = engine_pipe::Open(name, wait_ms);
  return pipe_ != INVALID_HANDLE_VALUE;
}

std::optional<engine_service::EngineReply> HostConnection::ExchangeLocked(
    const engine_service::EngineRequest& request) {
  std::optional<std::string> answer;
  if (engine_pipe::WriteMessage(pipe_, engine_service::EncodeRequest(request)))
    answer = engine_pipe::ReadMessage(pipe_);
  auto reply = answer ? engine_service::DecodeReply(*answer) : std::nullopt;
  if (!reply) CloseLocked();  // a broken connection is made anew by the next call
  return reply;
}

void HostConnection::CloseLocked() {
  // Resetting to INVALID_HANDLE_VALUE makes repeated closes harmless.
  if (pipe_ != INVALID_HANDLE_VALUE) CloseHandle(pipe_);
  pipe_ = INVALID_HANDLE_VALUE;
}

}  // namespace engine_front
