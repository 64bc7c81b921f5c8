// Held files on the simulated PC: a held file counts as locked (it cannot be written or deleted)
// until it is released.
#include "common/platform/held_file.h"
#include "common/sim/sim_entries.h"
#include "common/sim/sim_paths.h"
#include "common/sim/sim_state.h"

using sim::internal::LockedPc;

std::optional<HeldFile> HoldFile(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsFile(*pc, *entry) || pc->locked.contains(entry->key)) return std::nullopt;
  HeldFile held{new std::string(entry->key), {}};
  if (!sim::internal::LoadFile(*entry, held.bytes)) {
    delete static_cast<std::string*>(held.handle);
    return std::nullopt;
  }
  pc->locked.insert(entry->key);
  return held;
}

void ReleaseHeldFile(const HeldFile& file) {
  const auto* key = static_cast<std::string*>(file.handle);
  {
    LockedPc pc;
    pc->locked.erase(*key);
  }
  delete key;
}
