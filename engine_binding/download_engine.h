// The wrapper over the download engine's functions: binds them, turns the program's GBK texts
// into the engine's UTF-16LE texts and back, packs the task parameter record and unpacks the task
// information record. The engine keeps the tasks; the object keeps nothing but the binding it
// calls through, so copies are interchangeable. Engine results are returned unchanged; an engine
// function that cannot be bound behaves as one that returned 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine_binding/task_info.h"

class EngineBinding;

class DownloadEngine {
 public:
  // Calls the program's engine at C:\8888\xldl.dll.
  DownloadEngine();
  explicit DownloadEngine(EngineBinding& binding);

  // What CreateTask's optional arguments mean: no referer and no cookies are empty texts; the
  // flags are the engine's int32 0 / 1.
  static constexpr char kNoReferer[] = "";
  static constexpr char kNoCookies[] = "";
  static constexpr std::int32_t kResume = 1;
  static constexpr std::int32_t kStartAfresh = 0;
  static constexpr std::int32_t kOriginOnly = 1;
  static constexpr std::int32_t kAnySource = 0;
  static constexpr std::int32_t kAutoRename = 0;
  static constexpr std::int32_t kNoAutoRename = 1;

  // The task error code that TaskErrorName calls "未知错误".
  static constexpr std::int32_t kUnknownError = 0;

  // The operations the program calls, in the engine wrapper's slot order.
  void Destroy();
  static std::string TaskErrorName(std::int32_t code);
  int Init();
  int UnInit();
  std::int32_t CreateTask(const std::string& url, const std::string& file_name, const std::string& save_dir,
                          const std::string& referer = kNoReferer, const std::string& cookies = kNoCookies,
                          std::int32_t resume = kStartAfresh, std::int32_t origin_only = kAnySource,
                          std::int32_t no_auto_rename = kAutoRename);
  int StartTask(std::int32_t handle);
  int StopTask(std::int32_t handle);
  int ForceStopTask(std::int32_t handle);
  // Writes the outputs only when the engine's query succeeds; otherwise they keep what they held.
  void QueryTaskInfo(std::int32_t handle, TaskInfoOutputs& outputs);

  // The rest of the engine's interface, in slot order: kept complete, but the program does not
  // call them (some serve the operations above).
  DownloadEngine Copy() const;
  static std::string TextToUtf16(const std::string& text);
  static std::string Utf16ToText(std::string_view utf16_bytes);
  static std::string ArrayToBytes(std::span<const std::byte> array);
  static std::string TaskStatusName(std::int32_t code);
  static std::int64_t ReadTypedValue(std::int32_t value);
  static std::string UrlEncode(const std::string& text);
  static std::string UrlDecode(const std::string& text);
  static std::int32_t TextToIntByRadix(const std::string& text, std::int32_t radix_type = 0);
  int InitAsyn();
  std::int32_t CreateTaskByURL(const std::string& url, const std::string& file_name,
                               const std::string& save_dir, std::int32_t resume);
  int DeleteTask(std::int32_t handle);
  int DelTempFile(const std::string& file_name, const std::string& save_dir);
  void SetSpeedLimit(const std::int32_t& limit);
  void SetUploadSpeedLimit(const std::int32_t& first_limit, const std::int32_t& second_limit);
  std::string ParsePrivateUrl(const std::string& text);
  static std::string SizeText(std::int64_t bytes);
  static std::string SpeedText(std::int32_t bytes_per_second);

 private:
  EngineBinding* binding_;
};
