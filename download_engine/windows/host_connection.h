// The front library's connection to the engine's host process: starts the host beside the
// library when it is not running, and carries each call to it.
#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <string>

#include "download_engine/service/engine_wire.h"

namespace engine_front {

class HostConnection {
 public:
  static HostConnection& Instance();

  // Starts the host when it is not running. With wait, connects to it and returns 1 once it
  // answers (0 when it does not); without, returns 1 once the host is running or started.
  int Init(bool wait);
  // Closes the connection; the host and its tasks go on. Returns 1, or 0 when not initialised.
  int UnInit();
  // The host's reply; nothing before Init, after UnInit or when the host cannot be reached.
  std::optional<engine_service::EngineReply> Call(const engine_service::EngineRequest& request);

 private:
  HostConnection() = default;
  bool ConnectLocked(DWORD wait_ms);
  std::optional<engine_service::EngineReply> ExchangeLocked(const engine_service::EngineRequest& request);
  void CloseLocked();

  std::mutex lock_;
  HANDLE pipe_ = INVALID_HANDLE_VALUE;
  bool initialised_ = false;
};

}  // namespace engine_front
