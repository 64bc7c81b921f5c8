#include "common/platform/power.h"

#include <windows.h>

#include "common/platform/win32/scoped_handle.h"

namespace {

// Read and written on the window thread only.
bool restart_under_way = false;

}  // namespace

bool platform::EnableShutdownPrivilege() {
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

bool platform::RequestRestart() {
  // Set before the request: Windows may ask whether the session may end before ExitWindowsEx
  // returns.
  restart_under_way = true;
  restart_under_way = ExitWindowsEx(EWX_REBOOT, 0) != 0;
  return restart_under_way;
}

bool platform::RestartUnderWay() {
  return restart_under_way;
}

void platform::RestartRefused() {
  restart_under_way = false;
}
