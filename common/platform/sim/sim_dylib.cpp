// Dynamic libraries on the simulated PC: a library loads when a file exists at its path and a
// library has been registered for that path; its exports are in-process functions.
#include "common/platform/dylib.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LibraryState;
using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// Handles are the library's place in the table plus one.
platform::LibraryHandle HandleOf(std::size_t index) {
  // Index 0 becomes handle 1, so no registered library gets the null handle that LoadLibraryAt
  // gives on failure.
  return reinterpret_cast<platform::LibraryHandle>(index + 1);
}

// Reverses HandleOf; a null handle or one past the end of the table gives nullptr, and
// FindLibraryFunction then gives nullptr too.
LibraryState* LibraryOf(PcState& pc, platform::LibraryHandle handle) {
  const auto index = reinterpret_cast<std::uintptr_t>(handle);
  return index == 0 || index > pc.libraries.size() ? nullptr : &pc.libraries[index - 1];
}

// Linear search by path key. RegisterLibrary replaces the entry for a key it already knows instead
// of appending, so each key appears at most once.
std::optional<std::size_t> RegisteredAt(const PcState& pc, const std::string& key) {
  for (std::size_t i = 0; i < pc.libraries.size(); ++i) {
    if (pc.libraries[i].key == key) return i;
  }
  return std::nullopt;
}

}  // namespace

// Only records the request for tests to read back; LoadLibraryAt does not consult it.
bool platform::LoadLibrariesFromSystemFolderOnly() {
  LockedPc pc;
  pc->libraries_from_system_folder_only = true;
  return true;
}

// Needs both an existing file at the path and a registration for its key. A registered library
// whose file is gone, or a file never registered, gives null. Each success counts a load, and also
// a load while held when the file's key is in held.
platform::LibraryHandle platform::LoadLibraryAt(const std::string& absolute_path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, absolute_path);
  if (!entry || !sim::internal::IsFile(*pc, *entry)) return nullptr;
  const auto index = RegisteredAt(*pc, entry->key);
  if (!index) return nullptr;
  ++pc->libraries[*index].loads;
  if (pc->held.contains(entry->key)) ++pc->libraries[*index].loads_while_held;
  return HandleOf(*index);
}

void* platform::FindLibraryFunction(platform::LibraryHandle library, const std::string& name) {
  LockedPc pc;
  const LibraryState* state = LibraryOf(*pc, library);
  if (state == nullptr) return nullptr;
  const auto found = state->exports.find(name);
  return found == state->exports.end() ? nullptr : found->second;
}

namespace sim {

// Unresolvable paths are ignored. Registering again swaps the exports but keeps the load counts;
// the file need not exist yet, though loading fails until it does.
void RegisterLibrary(const std::string& windows_path, std::map<std::string, void*> exports) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, windows_path);
  if (!entry) return;
  if (const auto index = RegisteredAt(*pc, entry->key)) {
    pc->libraries[*index].exports = std::move(exports);
  } else {
    pc->libraries.push_back({entry->key, std::move(exports), 0});
  }
}

// Unresolved or unregistered paths give 0.
int LibraryLoads(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, windows_path);
  const auto index = entry ? RegisteredAt(*pc, entry->key) : std::nullopt;
  return index ? pc->libraries[*index].loads : 0;
}

bool LibrariesComeFromSystemFolderOnly() {
  LockedPc pc;
  return pc->libraries_from_system_folder_only;
}

int LibraryLoadsWhileHeld(const std::string& windows_path) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, windows_path);
  const auto index = entry ? RegisteredAt(*pc, entry->key) : std::nullopt;
  return index ? pc->libraries[*index].loads_while_held : 0;
}

}  // namespace sim
