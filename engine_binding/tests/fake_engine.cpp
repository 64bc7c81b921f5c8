/*
 * Provides fake engine exports that record their arguments in one shared Calls object and all
 * return its result field. AllExports maps each export name to its recording function. Install
 * clears Calls, resets the simulated PC, puts the carried front library at kEngineLibraryPath and
 * registers the export table there, so EngineBinding resolves names to these functions. Tests set
 * result, info_record or parse_output after Install, because Install clears them.
 */
#include "engine_binding/tests/fake_engine.h"

#include <cstring>

#include "common/embedded.h"
#include "common/platform/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "engine_binding/engine_binding.h"
#include "engine_binding/task_info.h"
#include "engine_binding/task_params.h"

namespace fake_engine {
namespace {

std::int32_t Record(const char* name) {
  // Every recorder ends here, so names keeps the order of calls and every function returns the
  // same result.
  TheCalls().names.push_back(name);
  return TheCalls().result;
}

std::int32_t RecordHandle(const char* name, std::int32_t handle) {
  TheCalls().handles.push_back(handle);
  return Record(name);
}

std::int32_t RecordParams(const char* name, const TaskParams* params) {
  // Copies the whole TaskParams record as raw bytes, so tests can compare it field by field with
  // RecordWith. Only the last call's record is kept.
  TheCalls().params_record.assign(reinterpret_cast<const char*>(params), sizeof(TaskParams));
  return Record(name);
}

std::u16string TextAt(const char16_t* text) {
  // A null pointer becomes "<null>", so it can be told apart from an empty text.
  return text == nullptr ? u"<null>" : std::u16string(text);
}

std::int32_t LANSHI_ENGINE_CALL Init() {
  return Record("XL_Init");
}
std::int32_t LANSHI_ENGINE_CALL InitAsyn() {
  return Record("XL_InitAsyn");
}
std::int32_t LANSHI_ENGINE_CALL UnInit() {
  return Record("XL_UnInit");
}
std::int32_t LANSHI_ENGINE_CALL CreateTask(TaskParams* params) {
  return RecordParams("XL_CreateTask", params);
}
std::int32_t LANSHI_ENGINE_CALL DelTempFile(TaskParams* params) {
  return RecordParams("XL_DelTempFile", params);
}
std::int32_t LANSHI_ENGINE_CALL StartTask(std::int32_t handle) {
  return RecordHandle("XL_StartTask", handle);
}
std::int32_t LANSHI_ENGINE_CALL StopTask(std::int32_t handle) {
  return RecordHandle("XL_StopTask", handle);
}
std::int32_t LANSHI_ENGINE_CALL ForceStopTask(std::int32_t handle) {
  return RecordHandle("XL_ForceStopTask", handle);
}
std::int32_t LANSHI_ENGINE_CALL DeleteTask(std::int32_t handle) {
  return RecordHandle("XL_DeleteTask", handle);
}

std::int32_t LANSHI_ENGINE_CALL CreateTaskByUrl(const char16_t* url, const char16_t* save_dir,
                                                const char16_t* file_name, std::int32_t flag) {
  TheCalls().url_texts = {TextAt(url), TextAt(save_dir), TextAt(file_name)};
  TheCalls().url_flag = flag;
  return Record("XL_CreateTaskByURL");
}

std::int32_t LANSHI_ENGINE_CALL QueryTaskInfo(std::int32_t handle, TaskInfo* info) {
  // Copies only when result is nonzero, so a failing call writes nothing into the caller's record.
  // It copies info_record.size() bytes, which is nothing when that record is empty.
  if (TheCalls().result != 0) std::memcpy(info, TheCalls().info_record.data(), TheCalls().info_record.size());
  return RecordHandle("XL_QueryTaskInfoEx", handle);
}

std::int32_t LANSHI_ENGINE_CALL SetSpeedLimit(std::int32_t limit) {
  TheCalls().limits.push_back(limit);
  return Record("XL_SetSpeedLimit");
}

std::int32_t LANSHI_ENGINE_CALL SetUploadSpeedLimit(std::int32_t first, std::int32_t second) {
  // Both arguments are appended in order after any earlier limits.
  TheCalls().limits.insert(TheCalls().limits.end(), {first, second});
  return Record("XL_SetUploadSpeedLimit");
}

std::int32_t LANSHI_ENGINE_CALL ParsePrivateUrl(const char16_t* text, char16_t* buffer, std::int32_t length) {
  // The input goes from UTF-16 to GBK to UTF-8, so tests compare plain UTF-8 text.
  TheCalls().parse_input = GbkToUtf8(Utf16ToGbk(TextAt(text)));
  TheCalls().parse_length = length;
  const std::u16string& output = TheCalls().parse_output;
  // The output is copied without a terminating NUL, and nothing at all when parse_output is empty.
  std::memcpy(buffer, output.data(), output.size() * sizeof(char16_t));
  return Record("XL_ParseThunderPrivateUrl");
}

}  // namespace

Calls& TheCalls() {
  // One object serves the whole test binary; every fake writes here and every test reads here.
  static Calls calls;
  return calls;
}

std::map<std::string, void*> AllExports() {
  return {
      {"XL_Init", reinterpret_cast<void*>(&Init)},
      {"XL_InitAsyn", reinterpret_cast<void*>(&InitAsyn)},
      {"XL_UnInit", reinterpret_cast<void*>(&UnInit)},
      {"XL_CreateTask", reinterpret_cast<void*>(&CreateTask)},
      {"XL_CreateTaskByURL", reinterpret_cast<void*>(&CreateTaskByUrl)},
      {"XL_StartTask", reinterpret_cast<void*>(&StartTask)},
      {"XL_StopTask", reinterpret_cast<void*>(&StopTask)},
      {"XL_ForceStopTask", reinterpret_cast<void*>(&ForceStopTask)},
      {"XL_DeleteTask", reinterpret_cast<void*>(&DeleteTask)},
      {"XL_DelTempFile", reinterpret_cast<void*>(&DelTempFile)},
      {"XL_QueryTaskInfoEx", reinterpret_cast<void*>(&QueryTaskInfo)},
      {"XL_SetSpeedLimit", reinterpret_cast<void*>(&SetSpeedLimit)},
      {"XL_SetUploadSpeedLimit", reinterpret_cast<void*>(&SetUploadSpeedLimit)},
      {"XL_ParseThunderPrivateUrl", reinterpret_cast<void*>(&ParsePrivateUrl)},
  };
}

void Install(std::map<std::string, void*> exports) {
  TheCalls() = Calls();
  sim::ResetPc();
  // The PC is reset first, so the front library written here and the exports registered next are
  // all that exist.
  sim::PutFile(kEngineLibraryPath, std::string(EmbeddedFile("engine/xldl.dll")));
  sim::RegisterLibrary(kEngineLibraryPath, std::move(exports));
}

}  // namespace fake_engine
