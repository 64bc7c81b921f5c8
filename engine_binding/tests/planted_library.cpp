// A library that Wine tests plant under the names of the libraries the program and the engine
// import. Whatever loads it, under whatever name, leaves C:\planted\<that name> behind.
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  const std::wstring full(path, length);
  const std::wstring name = full.substr(full.find_last_of(L'\\') + 1);
  CreateDirectoryW(L"C:\\planted", nullptr);
  const HANDLE mark = CreateFileW((L"C:\\planted\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (mark != INVALID_HANDLE_VALUE) CloseHandle(mark);
  return TRUE;
}
