#include "common/platform/power.h"

#include <windows.h>

#include "common/win32/scoped_handle.h"

bool EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return false;
  ScopedHandle owned_token(token);
  TOKEN_PRIVILEGES privileges = {};
  privileges.PrivilegeCount = 1;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (!LookupPrivilegeValueA(nullptr, "SeShutdownPrivilege", &privileges.Privileges[0].Luid)) return false;
  TOKEN_PRIVILEGES previous = {};
  DWORD previous_size = sizeof(previous);
  // AdjustTokenPrivileges succeeds even when it could not assign the privilege.
  return AdjustTokenPrivileges(token, FALSE, &privileges, sizeof(privileges), &previous, &previous_size) &&
         GetLastError() == ERROR_SUCCESS;
}

bool RequestRestart() {
  return ExitWindowsEx(EWX_REBOOT, 0) != 0;
}
