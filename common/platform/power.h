// Restarting the PC.
#pragma once

// OpenProcessToken + LookupPrivilegeValueA + AdjustTokenPrivileges for SeShutdownPrivilege.
bool EnableShutdownPrivilege();

// ExitWindowsEx with the restart flag.
bool RequestRestart();
