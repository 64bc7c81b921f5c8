// download_engine.dll: the engine proper. It owns the download tasks for the life of the host
// process that loads it.
#include "download_engine/windows/engine_core_exports.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "download_engine/core/winhttp_source.h"
#include "download_engine/service/engine_requests.h"

extern "C" __declspec(dllexport) std::uint32_t
    LanshiEngineAnswer(const char* request, std::uint32_t request_size, char* reply,
                       std::uint32_t reply_capacity) {
  // Made once and never destroyed: the tasks' threads run until the process ends, and a library
  // must not wait for threads while it is being unloaded.
  static auto* const tasks =
      new engine_service::TaskTable([] { return std::make_unique<transfer::WinHttpSource>(); });
  const std::string answer = engine_service::AnswerRequest(*tasks, std::string_view(request, request_size));
  if (answer.size() > reply_capacity) return 0;
  std::memcpy(reply, answer.data(), answer.size());
  return static_cast<std::uint32_t>(answer.size());
}
