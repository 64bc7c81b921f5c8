// Dynamic libraries, loaded by absolute path.
#pragma once

#include <string>

using LibraryHandle = void*;

// LoadLibraryA on an absolute path; nullptr when it cannot be loaded.
LibraryHandle LoadLibraryAt(const std::string& absolute_path);

// GetProcAddress; nullptr when the library has no such export.
void* FindLibraryFunction(LibraryHandle library, const std::string& name);
