/*
 * Maps a source path to its target by text replacement and cuts a path down to its folder.
 */
#include "userdata/copy_route.h"

#include "common/text/backslash.h"
#include "userdata/text_pairs.h"

std::string TargetOf(const std::string& file, const CategoryRoute& route) {
  return ReplaceTextPairs(file, route.source, route.destination);
}

std::string FolderOf(const std::string& path) {
  const std::size_t last = LastBackslash(path);
  // A path with no backslash gives an empty folder, not the whole path.
  return path.substr(0, last == std::string::npos ? 0 : last);
}
