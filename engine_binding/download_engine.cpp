/*
 * Implements DownloadEngine by calling, for each engine operation, a function looked up by name in
 * the EngineBinding the object points at. The static helpers pass straight on to the engine
 * namespace's text, number and name functions. CallEngine casts the found address to the signature
 * its caller names and returns 0 when the name is not bound, so callers see a missing function as
 * a failed one. Task records are TaskParams allocated on the heap and filled by PutFieldText from
 * TextToUtf16 bytes.
 */
#include "engine_binding/download_engine.h"

#include <memory>

#include "engine_binding/amount_texts.h"
#include "engine_binding/engine_binding.h"
#include "engine_binding/engine_text.h"
#include "engine_binding/radix_number.h"
#include "engine_binding/task_names.h"
#include "engine_binding/task_params.h"
#include "engine_binding/url_coding.h"

namespace {

using NoArgumentFunction = std::int32_t(LANSHI_ENGINE_CALL*)();
using OneIntFunction = std::int32_t(LANSHI_ENGINE_CALL*)(std::int32_t);
using RecordFunction = std::int32_t(LANSHI_ENGINE_CALL*)(TaskParams*);
using CreateByUrlFunction = std::int32_t(LANSHI_ENGINE_CALL*)(const char16_t* url, const char16_t* save_dir,
                                                              const char16_t* file_name, std::int32_t resume);
using QueryFunction = std::int32_t(LANSHI_ENGINE_CALL*)(std::int32_t, TaskInfo*);
using TwoIntsFunction = std::int32_t(LANSHI_ENGINE_CALL*)(std::int32_t, std::int32_t);
using ParseUrlFunction = std::int32_t(LANSHI_ENGINE_CALL*)(const char16_t* text, char16_t* buffer,
                                                           std::int32_t length);

// Calls the engine function of that name; 0 when it cannot be bound.
template <typename Function, typename... Args>
std::int32_t CallEngine(EngineBinding& binding, const char* name, Args... args) {
  // Nothing checks the Function type against the export, so the argument types here must match the
  // engine's exactly.
  void* function = binding.Function(name);
  return function == nullptr ? 0 : reinterpret_cast<Function>(function)(args...);
}

// The length handed to the private-address parser; the buffer has room for as many UTF-16 units,
// whether the engine counts bytes or units.
constexpr std::int32_t kParsedUrlLength = 256;

}  // namespace

// The default object calls through the shared binding that TheEngineBinding returns.
DownloadEngine::DownloadEngine() : DownloadEngine(TheEngineBinding()) {}

// Only the pointer is kept, so the binding must outlive the object and every copy of it.
DownloadEngine::DownloadEngine(EngineBinding& binding) : binding_(&binding) {}

// The operations the program calls.

// The engine keeps the tasks; the object has nothing to release.
void DownloadEngine::Destroy() {}

std::string DownloadEngine::TaskErrorName(std::int32_t code) {
  return engine::TaskErrorName(code);
}

int DownloadEngine::Init() {
  return CallEngine<NoArgumentFunction>(*binding_, "XL_Init");
}

int DownloadEngine::UnInit() {
  return CallEngine<NoArgumentFunction>(*binding_, "XL_UnInit");
}

std::int32_t DownloadEngine::CreateTask(const std::string& url, const std::string& file_name,
                                        const std::string& save_dir, const std::string& referer,
                                        const std::string& cookies, std::int32_t resume,
                                        std::int32_t origin_only, std::int32_t no_auto_rename) {
  // The record is freed when this method returns; the engine gets only its address for the length
  // of the call.
  auto params = std::make_unique<TaskParams>();
  engine::PutFieldText(params->task_url, TextToUtf16(url));
  engine::PutFieldText(params->task_file_name, TextToUtf16(file_name));
  engine::PutFieldText(params->referer_url, TextToUtf16(referer));
  engine::PutFieldText(params->save_dir, TextToUtf16(save_dir));
  engine::PutFieldText(params->cookies, TextToUtf16(cookies));
  params->reserved_count = 10;
  params->resume = resume;
  params->origin_only = origin_only;
  params->no_auto_rename = no_auto_rename;
  return CallEngine<RecordFunction>(*binding_, "XL_CreateTask", params.get());
}

int DownloadEngine::StartTask(std::int32_t handle) {
  return CallEngine<OneIntFunction>(*binding_, "XL_StartTask", handle);
}

int DownloadEngine::StopTask(std::int32_t handle) {
  return CallEngine<OneIntFunction>(*binding_, "XL_StopTask", handle);
}

int DownloadEngine::ForceStopTask(std::int32_t handle) {
  return CallEngine<OneIntFunction>(*binding_, "XL_ForceStopTask", handle);
}

void DownloadEngine::QueryTaskInfo(std::int32_t handle, TaskInfoOutputs& outputs) {
  auto info = std::make_unique<TaskInfo>();
  // On a zero result the method returns before ReadTaskInfo, so outputs keep their earlier values.
  if (CallEngine<QueryFunction>(*binding_, "XL_QueryTaskInfoEx", handle, info.get()) == 0) return;
  outputs = engine::ReadTaskInfo(*info);
}

// The rest of the engine's interface: kept complete, but the program does not call them.

DownloadEngine DownloadEngine::Copy() const {
  // A copy shares the same binding pointer, so both copies reach the same engine and its tasks.
  return *this;
}

std::string DownloadEngine::TextToUtf16(const std::string& text) {
  return engine::ToEngineBytes(text);
}

std::string DownloadEngine::Utf16ToText(std::string_view utf16_bytes) {
  return engine::FromEngineBytes(utf16_bytes);
}

std::string DownloadEngine::ArrayToBytes(std::span<const std::byte> array) {
  return engine::ArrayToBytes(array);
}

std::string DownloadEngine::TaskStatusName(std::int32_t code) {
  return engine::TaskStatusName(code);
}

std::int64_t DownloadEngine::ReadTypedValue(std::int32_t value) {
  // The value is read as unsigned, so -1 becomes 4294967295 rather than staying negative.
  return static_cast<std::uint32_t>(value);
}

std::string DownloadEngine::UrlEncode(const std::string& text) {
  return engine::UrlEncode(text);
}

std::string DownloadEngine::UrlDecode(const std::string& text) {
  return engine::UrlDecode(text);
}

std::int32_t DownloadEngine::TextToIntByRadix(const std::string& text, std::int32_t radix_type) {
  return engine::TextToIntByRadix(text, radix_type);
}

int DownloadEngine::InitAsyn() {
  return CallEngine<NoArgumentFunction>(*binding_, "XL_InitAsyn");
}

std::int32_t DownloadEngine::CreateTaskByURL(const std::string& url, const std::string& file_name,
                                             const std::string& save_dir, std::int32_t resume) {
  // The three unit strings are locals that live until the call returns, which keeps the addresses
  // from EngineTextAddress valid.
  const std::u16string url_units = engine::ToEngineUnits(url);
  const std::u16string name_units = engine::ToEngineUnits(file_name);
  const std::u16string dir_units = engine::ToEngineUnits(save_dir);
  // The engine takes url, save_dir, file_name, which differs from this method's parameter order;
  // hence dir_units before name_units.
  return CallEngine<CreateByUrlFunction>(
      *binding_, "XL_CreateTaskByURL", engine::EngineTextAddress(url_units),
      engine::EngineTextAddress(dir_units), engine::EngineTextAddress(name_units), resume);
}

int DownloadEngine::DeleteTask(std::int32_t handle) {
  return CallEngine<OneIntFunction>(*binding_, "XL_DeleteTask", handle);
}

int DownloadEngine::DelTempFile(const std::string& file_name, const std::string& save_dir) {
  auto params = std::make_unique<TaskParams>();
  // Only the file name and the save folder are filled for this call.
  engine::PutFieldText(params->task_file_name, TextToUtf16(file_name));
  engine::PutFieldText(params->save_dir, TextToUtf16(save_dir));
  return CallEngine<RecordFunction>(*binding_, "XL_DelTempFile", params.get());
}

void DownloadEngine::SetSpeedLimit(const std::int32_t& limit) {
  // The engine's result is dropped, so callers cannot tell whether the limit was applied.
  CallEngine<OneIntFunction>(*binding_, "XL_SetSpeedLimit", limit);
}

void DownloadEngine::SetUploadSpeedLimit(const std::int32_t& first_limit, const std::int32_t& second_limit) {
  CallEngine<TwoIntsFunction>(*binding_, "XL_SetUploadSpeedLimit", first_limit, second_limit);
}

std::string DownloadEngine::ParsePrivateUrl(const std::string& text) {
  const std::u16string units = engine::ToEngineUnits(text);
  // The buffer is zero-filled, so even if the engine writes nothing it still holds a
  // NUL-terminated text.
  std::u16string buffer(kParsedUrlLength, u'\0');
  CallEngine<ParseUrlFunction>(*binding_, "XL_ParseThunderPrivateUrl", engine::EngineTextAddress(units),
                               buffer.data(), kParsedUrlLength);
  // All 256 units go in as 512 bytes; everything after the engine's NUL is still zero.
  return Utf16ToText(ArrayToBytes(std::as_bytes(std::span(buffer))));
}

std::string DownloadEngine::SizeText(std::int64_t bytes) {
  return engine::SizeText(bytes);
}

std::string DownloadEngine::SpeedText(std::int32_t bytes_per_second) {
  return engine::SpeedText(bytes_per_second);
}
