// The messages between the engine's front library and its host process. A request names one of
// the engine's functions with its handle or numbers and, for the functions that take a record,
// the record's bytes; a reply carries the function's result and, for a query, the filled record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine_service {

enum class EngineCall : std::uint32_t {
  kPing = 1,
  kCreateTask,
  kStartTask,
  kStopTask,
  kForceStopTask,
  kDeleteTask,
  kDelTempFile,
  kQueryTaskInfo,
  kSetSpeedLimit,
  kSetUploadSpeedLimit,
};

struct EngineRequest {
  EngineCall call = EngineCall::kPing;
  std::uint32_t handle = 0;  // the task handle, or the first number
  std::int32_t number = 0;   // the second number
  std::string record{};      // a task parameter record's bytes
};

struct EngineReply {
  std::int32_t result = 0;
  std::string record{};  // a task information record's bytes
};

// The largest message either side accepts.
inline constexpr std::size_t kLargestMessage = 64 * 1024;

std::string EncodeRequest(const EngineRequest& request);
std::optional<EngineRequest> DecodeRequest(std::string_view bytes);
std::string EncodeReply(const EngineReply& reply);
std::optional<EngineReply> DecodeReply(std::string_view bytes);

}  // namespace engine_service
