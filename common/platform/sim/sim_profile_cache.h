// The INI files the simulated GetPrivateProfileStringA reads, each taken apart once and kept
// until the file changes, so a long catalogue read value by value is not parsed again per value.
#pragma once

#include <memory>

#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_profile_text.h"

namespace sim::internal {

// The entry's text, parsed; nothing when it cannot be read. Called with the PC's lock held.
std::shared_ptr<const ParsedProfile> LoadProfile(const HostEntry& entry);

}  // namespace sim::internal
