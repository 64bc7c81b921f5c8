// Held files on the simulated PC: as with a handle that shares reading only, a held file cannot
// be written or deleted until every hold on it is released, and it can still be read and held
// again; a file locked (open elsewhere for writing) cannot be held.
#include "common/platform/held_file.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

std::optional<platform::HeldFile> platform::HoldFile(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsFile(*pc, *entry) || pc->locked.contains(entry->key) ||
      sim::internal::IsUnshared(*pc, entry->key)) {
    return std::nullopt;
  }
  platform::HeldFile held{new std::string(entry->key), {}};
  if (!sim::internal::LoadFile(*entry, held.bytes)) {
    delete static_cast<std::string*>(held.handle);
    return std::nullopt;
  }
  pc->held.insert(entry->key);
  return held;
}

void platform::ReleaseHeldFile(const platform::HeldFile& file) {
  const auto* key = static_cast<std::string*>(file.handle);
  {
    LockedPc pc;
    if (const auto hold = pc->held.find(*key); hold != pc->held.end()) pc->held.erase(hold);
  }
  delete key;
}
