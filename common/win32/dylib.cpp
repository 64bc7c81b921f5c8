#include "common/platform/dylib.h"

#include <windows.h>

LibraryHandle LoadLibraryAt(const std::string& absolute_path) {
  // The altered search path lets the library find its own companions in its folder.
  return LoadLibraryExA(absolute_path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

void* FindLibraryFunction(LibraryHandle library, const std::string& name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}
