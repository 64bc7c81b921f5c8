// Where a category's files come from and where each one goes.
#pragma once

#include <string>

struct CategoryRoute {
  std::string source;       // folder ending in "\"
  std::string destination;  // folder ending in "\"
};

// The target of a source file: the source folder's text replaced by the destination's wherever
// it stands, letter case ignored.
std::string TargetOf(const std::string& file, const CategoryRoute& route);

// The path up to, not including, its last "\" (found at a character boundary, so the trail
// byte of a two-byte character is never taken for one).
std::string FolderOf(const std::string& path);
