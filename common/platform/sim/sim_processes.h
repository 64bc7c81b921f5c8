// The process table of the simulated PC.
#pragma once

#include <cstdint>
#include <string>

#include "common/platform/sim/sim_state.h"

namespace sim::internal {

// Adds a running process and gives its id (lock held).
std::uint32_t AddProcessTo(PcState& pc, const std::string& exe_file);

}  // namespace sim::internal
