// Restarting the PC.
#pragma once

namespace platform {

// OpenProcessToken + LookupPrivilegeValueA + AdjustTokenPrivileges for SeShutdownPrivilege.
bool EnableShutdownPrivilege();

// ExitWindowsEx with the restart flag. True when Windows took the request: the restart is then
// under way until the end of the session is refused.
bool RequestRestart();
// True while a restart this process asked for is under way: the end of the session that comes
// next is that restart.
bool RestartUnderWay();
// The end of the session was refused (by the user, another program or Windows): the restart
// this process asked for will not come.
void RestartRefused();

}  // namespace platform
