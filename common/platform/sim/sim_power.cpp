// The shutdown privilege and restart requests on the simulated PC. ExitWindowsEx refuses a
// restart while the process has not enabled its shutdown privilege, or when the test makes
// Windows refuse it.
#include "common/platform/power.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

bool platform::EnableShutdownPrivilege() {
  LockedPc()->shutdown_privilege = true;
  return true;
}

bool platform::RequestRestart() {
  LockedPc pc;
  if (!pc->shutdown_privilege || pc->restarts_refused) return false;
  ++pc->restart_requests;
  pc->restart_under_way = true;
  return true;
}

bool platform::RestartUnderWay() {
  return LockedPc()->restart_under_way;
}

void platform::RestartRefused() {
  LockedPc()->restart_under_way = false;
}

namespace sim {

bool ShutdownPrivilegeEnabled() {
  return LockedPc()->shutdown_privilege;
}

int RestartRequests() {
  return LockedPc()->restart_requests;
}

void RefuseRestarts() {
  LockedPc()->restarts_refused = true;
}

}  // namespace sim
