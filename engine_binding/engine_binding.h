// The download engine's exported functions, bound by name from its front library at their first
// call. The library is loaded only when the file on disk is the one the program carries, and it
// is held unchangeable from that check until it is loaded. The library in turn starts the
// engine's host only when the host and the engine core are the ones it was built with.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "common/platform/dylib.h"
#include "common/sha256.h"

// The engine's functions use the standard calling convention of 32-bit Windows.
#if defined(_WIN32) && defined(__i386__)
#define LANSHI_ENGINE_CALL __stdcall
#else
#define LANSHI_ENGINE_CALL
#endif

inline constexpr char kEngineLibraryPath[] = "C:\\8888\\xldl.dll";

class EngineBinding {
 public:
  // library_path is loaded only while its content is byte-identical to carried_library.
  EngineBinding(std::string library_path, std::string_view carried_library);
  EngineBinding(const EngineBinding&) = delete;
  EngineBinding& operator=(const EngineBinding&) = delete;

  // The library's export of that name; nullptr when the library cannot be loaded (missing, or
  // not the carried one) or has no such export. Failures are not remembered: the next call
  // tries again. Safe to call from several threads.
  void* Function(const std::string& name);

 private:
  // Loads the library once its file matches; true when it is loaded. Called with lock_ held.
  bool EnsureLibraryLoaded();
  bool IsCarriedOne(const std::string& bytes);

  std::mutex lock_;
  const std::string library_path_;
  const std::string_view carried_library_;
  std::optional<Sha256Digest> carried_digest_;
  platform::LibraryHandle library_ = nullptr;
  std::map<std::string, void*> functions_;
};

// The program's binding: C:\8888\xldl.dll, checked against the embedded "engine/xldl.dll".
EngineBinding& TheEngineBinding();
