// Creating a folder together with every missing parent.
#pragma once

#include <string>

inline constexpr int kPathCreated = 1;
inline constexpr int kPathExisted = 0;
inline constexpr int kPathFailed = -1;

// Creates the folder (one trailing "\" allowed) level by level below its drive, which is never
// tested or created. kPathExisted when the folder was there; kPathFailed for a blank path, a
// lone "\" and a level that cannot be created (a file of that name, an invalid name, no
// right), after deleting again the topmost folder this call created; else kPathCreated.
int CreateDirectoryPath(const std::string& path);
