/*
 * Resolves the engine library's exports by name on demand and caches each address found in a map,
 * all under one mutex. The library is loaded on the first lookup, and only when the file on disk,
 * held by platform::HoldFile, has the same SHA-256 as the embedded copy. The embedded copy's
 * digest is computed once and kept.
 */
#include "engine_binding/engine_binding.h"

#include <utility>

#include "common/embedded.h"
#include "common/platform/held_file.h"

EngineBinding::EngineBinding(std::string library_path, std::string_view carried_library)
    : library_path_(std::move(library_path)), carried_library_(carried_library) {}

void* EngineBinding::Function(const std::string& name) {
  std::lock_guard<std::mutex> guard(lock_);
  auto bound = functions_.find(name);
  if (bound != functions_.end()) return bound->second;
  if (!EnsureLibraryLoaded()) return nullptr;
  void* function = platform::FindLibraryFunction(library_, name);
  if (function != nullptr) functions_.emplace(name, function);
  return function;
}

// The file is held unchangeable from the check of its bytes until it is loaded.
bool EngineBinding::EnsureLibraryLoaded() {
  if (library_ != nullptr) return true;
  const std::optional<platform::HeldFile> held = platform::HoldFile(library_path_);
  if (!held) return false;
  // The load happens while the file is still held, so the bytes just hashed are the bytes loaded.
  // The hold is released whether or not the check passed.
  if (IsCarriedOne(held->bytes)) library_ = platform::LoadLibraryAt(library_path_);
  platform::ReleaseHeldFile(*held);
  return library_ != nullptr;
}

bool EngineBinding::IsCarriedOne(const std::string& bytes) {
  if (!carried_digest_) carried_digest_ = Sha256(carried_library_);
  return Sha256(bytes) == *carried_digest_;
}

EngineBinding& TheEngineBinding() {
  static EngineBinding binding(kEngineLibraryPath, EmbeddedFile("engine/xldl.dll"));
  return binding;
}
