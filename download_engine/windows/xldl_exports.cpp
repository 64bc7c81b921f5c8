// xldl.dll: the engine's front library. Every function goes to the host process; before XL_Init,
// after XL_UnInit, or when the host cannot be reached, a function returns 0 and touches nothing.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "download_engine/service/utf16_field.h"
#include "download_engine/windows/host_connection.h"
#include "engine_binding/task_info.h"
#include "engine_binding/task_params.h"

// The functions use the standard calling convention of 32-bit Windows (ignored on x86-64).
#define XL_API extern "C" __stdcall

namespace {

using engine_front::HostConnection;
using engine_service::EngineCall;
using engine_service::EngineRequest;

std::int32_t Ask(EngineCall call, std::uint32_t handle = 0, std::int32_t number = 0,
                 std::string record = "") {
  const auto reply = HostConnection::Instance().Call(EngineRequest{call, handle, number, std::move(record)});
  return reply ? reply->result : 0;
}

std::string RecordBytes(const TaskParams& params) {
  return std::string(reinterpret_cast<const char*>(&params), sizeof params);
}

std::u16string_view TextAt(const wchar_t* text) {
  return text == nullptr ? std::u16string_view()
                         : std::u16string_view(reinterpret_cast<const char16_t*>(text));
}

}  // namespace

XL_API std::int32_t XL_Init() {
  return HostConnection::Instance().Init(true);
}

XL_API std::int32_t XL_InitAsyn() {
  return HostConnection::Instance().Init(false);
}

XL_API std::int32_t XL_UnInit() {
  return HostConnection::Instance().UnInit();
}

XL_API std::int32_t XL_CreateTask(const TaskParams* params) {
  return params == nullptr ? 0 : Ask(EngineCall::kCreateTask, 0, 0, RecordBytes(*params));
}

XL_API std::int32_t XL_CreateTaskByURL(const wchar_t* url, const wchar_t* save_dir, const wchar_t* file_name,
                                       std::int32_t resume) {
  auto params = std::make_unique<TaskParams>();
  std::memset(params.get(), 0, sizeof(TaskParams));
  engine::PutFieldText(params->task_url, TextAt(url));
  engine::PutFieldText(params->save_dir, TextAt(save_dir));
  engine::PutFieldText(params->task_file_name, TextAt(file_name));
  params->resume = resume;
  return Ask(EngineCall::kCreateTask, 0, 0, RecordBytes(*params));
}

XL_API std::int32_t XL_StartTask(std::uint32_t handle) {
  return Ask(EngineCall::kStartTask, handle);
}

XL_API std::int32_t XL_StopTask(std::uint32_t handle) {
  return Ask(EngineCall::kStopTask, handle);
}

XL_API std::int32_t XL_ForceStopTask(std::uint32_t handle) {
  return Ask(EngineCall::kForceStopTask, handle);
}

XL_API std::int32_t XL_DeleteTask(std::uint32_t handle) {
  return Ask(EngineCall::kDeleteTask, handle);
}

XL_API std::int32_t XL_DelTempFile(const TaskParams* params) {
  return params == nullptr ? 0 : Ask(EngineCall::kDelTempFile, 0, 0, RecordBytes(*params));
}

XL_API std::int32_t XL_QueryTaskInfoEx(std::uint32_t handle, TaskInfo* info) {
  if (info == nullptr) return 0;
  const auto reply = HostConnection::Instance().Call(EngineRequest{EngineCall::kQueryTaskInfo, handle});
  if (!reply || reply->result == 0 || reply->record.size() != sizeof(TaskInfo)) return 0;
  std::memcpy(info, reply->record.data(), sizeof(TaskInfo));
  return reply->result;
}

// Kilobytes (1024 bytes) a second for all tasks together; 0 or less lifts the limit.
XL_API std::int32_t XL_SetSpeedLimit(std::int32_t kilobytes_per_second) {
  return Ask(EngineCall::kSetSpeedLimit, static_cast<std::uint32_t>(kilobytes_per_second));
}

// The engine uploads nothing; the host accepts the limits and has nothing to apply them to.
XL_API std::int32_t XL_SetUploadSpeedLimit(std::int32_t first, std::int32_t second) {
  return Ask(EngineCall::kSetUploadSpeedLimit, static_cast<std::uint32_t>(first), second);
}

// This engine knows no private address form: the output (when it can hold a NUL unit, whether
// the length counts bytes or units) is the empty text and the result 0.
XL_API std::int32_t XL_ParseThunderPrivateUrl(const wchar_t* /*url*/, wchar_t* output, std::int32_t length) {
  if (output != nullptr && length >= 2) output[0] = L'\0';
  return 0;
}
