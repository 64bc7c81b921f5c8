/*
 * Turns a decoded front-library request into one call on the task table and encodes the result as
 * a reply. Calls that need a task parameter record copy it only when its size matches exactly;
 * otherwise they answer 0 without touching the table. A query returns the task information record
 * only when the table reports success, and an undecodable request also gets 0.
 */
#include "download_engine/service/engine_requests.h"

#include <cstring>
#include <memory>

#include "download_engine/service/engine_wire.h"

namespace engine_service {
namespace {

// The task parameter record the request carries, or null when it carries none of the right size.
std::unique_ptr<TaskParams> ParamsOf(const EngineRequest& request) {
  if (request.record.size() != sizeof(TaskParams)) return nullptr;
  auto params = std::make_unique<TaskParams>();
  std::memcpy(params.get(), request.record.data(), sizeof(TaskParams));
  return params;
}

EngineReply Query(TaskTable& tasks, std::uint32_t handle) {
  TaskInfo info{};
  EngineReply reply{tasks.Query(handle, info)};
  // The record is attached only for a nonzero result, so a failed query carries just the 0.
  if (reply.result != 0) reply.record.assign(reinterpret_cast<const char*>(&info), sizeof info);
  return reply;
}

EngineReply WithParams(const EngineRequest& request, int (*call)(TaskTable&, const TaskParams&),
                       TaskTable& tasks) {
  const auto params = ParamsOf(request);
  return EngineReply{params ? call(tasks, *params) : 0};
}

EngineReply Answer(TaskTable& tasks, const EngineRequest& request) {
  const std::uint32_t handle = request.handle;
  switch (request.call) {
    case EngineCall::kPing: return {1};
    case EngineCall::kCreateTask:
      return WithParams(
          request, [](TaskTable& t, const TaskParams& p) { return static_cast<int>(t.Create(p)); }, tasks);
    case EngineCall::kDelTempFile:
      return WithParams(
          request, [](TaskTable& t, const TaskParams& p) { return t.DeleteTempFile(p); }, tasks);
    case EngineCall::kStartTask: return {tasks.Start(handle)};
    case EngineCall::kStopTask: return {tasks.Stop(handle)};
    case EngineCall::kForceStopTask: return {tasks.ForceStop(handle)};
    case EngineCall::kDeleteTask: return {tasks.Delete(handle)};
    case EngineCall::kQueryTaskInfo: return Query(tasks, handle);
    // The speed limit travels in the handle field and is reinterpreted as signed.
    case EngineCall::kSetSpeedLimit: return {tasks.SetSpeedLimit(static_cast<std::int32_t>(handle))};
    case EngineCall::kSetUploadSpeedLimit: return {1};  // the engine uploads nothing
  }
  // DecodeRequest admits only values within the enumeration's range, so this covers any other
  // EngineCall value the switch does not name.
  return {0};
}

}  // namespace

std::string AnswerRequest(TaskTable& tasks, std::string_view request_bytes) {
  const auto request = DecodeRequest(request_bytes);
  return EncodeReply(request ? Answer(tasks, *request) : EngineReply{0});
}

}  // namespace engine_service
