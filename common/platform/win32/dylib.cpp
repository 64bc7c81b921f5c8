#include "common/platform/dylib.h"

#include <windows.h>

namespace {

using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);

// Looked up rather than imported: a Windows 7 without its loader update lacks it, and the
// program must still start there.
SetDefaultDllDirectoriesFunction SetDefaultDllDirectoriesOrNull() {
  return reinterpret_cast<SetDefaultDllDirectoriesFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "SetDefaultDllDirectories")));
}

}  // namespace

bool platform::LoadLibrariesFromSystemFolderOnly() {
  SetDllDirectoryW(L"");  // the current folder leaves the search order too
  const SetDefaultDllDirectoriesFunction set_default = SetDefaultDllDirectoriesOrNull();
  return set_default != nullptr && set_default(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

// A Windows 7 without its loader update refuses the flag, and the library is then not loaded:
// its own folder (C:\8888 for the engine) must never be searched.
platform::LibraryHandle platform::LoadLibraryAt(const std::string& absolute_path) {
  return LoadLibraryExA(absolute_path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void* platform::FindLibraryFunction(platform::LibraryHandle library, const std::string& name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}
