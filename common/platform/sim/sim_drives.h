// The drives of the simulated PC.
#pragma once

#include "common/platform/sim/sim_state.h"

namespace sim::internal {

// Adds or replaces a drive and makes its host folder (lock held).
void AddDriveTo(PcState& pc, char letter, const DriveState& drive);

}  // namespace sim::internal
