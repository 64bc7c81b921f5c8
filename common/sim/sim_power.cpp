// The shutdown privilege and restart requests on the simulated PC. ExitWindowsEx refuses a
// restart while the process has not enabled its shutdown privilege.
#include "common/platform/power.h"
#include "common/sim/sim_state.h"

using sim::internal::LockedPc;

bool EnableShutdownPrivilege() {
  LockedPc()->shutdown_privilege = true;
  return true;
}

bool RequestRestart() {
  LockedPc pc;
  if (!pc->shutdown_privilege) return false;
  ++pc->restart_requests;
  return true;
}

namespace sim {

bool ShutdownPrivilegeEnabled() {
  return LockedPc()->shutdown_privilege;
}

int RestartRequests() {
  return LockedPc()->restart_requests;
}

}  // namespace sim
