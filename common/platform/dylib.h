// Dynamic libraries, loaded by absolute path, and where Windows looks for the libraries that
// others need.
#pragma once

#include <string>

namespace platform {

using LibraryHandle = void*;

// From here on, the process takes every library it loads by name (a library another one
// imports included) from the System folder only, never from the program's own folder or the
// current one. The program calls it before anything else: it runs elevated from a folder that
// others may write to. False where Windows cannot be told so (a Windows 7 without its loader
// update); the search order is then the usual one, less the current folder.
bool LoadLibrariesFromSystemFolderOnly();

// Loads the library at an absolute path; the libraries it needs come from the System folder
// only. nullptr when it cannot be loaded.
LibraryHandle LoadLibraryAt(const std::string& absolute_path);

// GetProcAddress; nullptr when the library has no such export.
void* FindLibraryFunction(LibraryHandle library, const std::string& name);

}  // namespace platform
