/*
 * Keeps a process-wide map from file name to bytes, guarded by a lock, filled by registration
 * calls and read by name.
 */
#include "common/embedded.h"

#include <map>
#include <mutex>

namespace {

struct Registry {
  std::mutex lock;
  // std::less<> lets find and count take a string_view without building a key. Only views are
  // stored, so the registered bytes must outlive the registry.
  std::map<std::string_view, std::string_view, std::less<>> files;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterEmbeddedFiles(const EmbeddedEntry* entries, std::size_t count) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  // A name registered again keeps its latest bytes.
  for (std::size_t i = 0; i < count; ++i) registry.files[entries[i].name] = entries[i].bytes;
  return true;
}

std::string_view EmbeddedFile(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  auto found = registry.files.find(name);
  return found == registry.files.end() ? std::string_view() : found->second;
}

bool HasEmbeddedFile(std::string_view name) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  return registry.files.count(name) != 0;
}
