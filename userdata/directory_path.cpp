/*
 * Creates a folder path level by level. IsExistingFolder asks a directory search whether a path is
 * a folder. CreateDirectoryPath walks the backslash-separated pieces and skips levels that are
 * already there. On the first level that cannot be created, it deletes the topmost level this call
 * made and fails.
 */
#include "userdata/directory_path.h"

#include <vector>

#include "common/platform/files.h"
#include "common/text/backslash.h"
#include "common/text/gbk_text.h"

namespace {

bool IsExistingFolder(const std::string& path) {
  platform::FindSearch search;
  const bool found =
      !platform::FindFiles(path, platform::kAttrDirectory, platform::kMatchByMask, search).empty();
  platform::CloseFind(search);
  return found;
}

}  // namespace

int CreateDirectoryPath(const std::string& path) {
  if (TrimText(path).empty()) return kPathFailed;
  const std::string folder = EndsWithBackslash(path) ? path.substr(0, path.size() - 1) : path;
  if (folder.empty()) return kPathFailed;
  if (IsExistingFolder(folder)) return kPathExisted;
  const std::vector<std::string> pieces = SplitText(folder, "\\");
  // The first piece is never tested or created: for "D:\a\b" the level starts as "D:", and the
  // loop first tries "D:\a", then "D:\a\b".
  std::string level = pieces.front();
  std::string topmost_created;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    level += "\\" + pieces[i];
    if (IsExistingFolder(level)) continue;
    if (!platform::CreateDirectoryLevel(level)) {
      if (!topmost_created.empty()) platform::DeleteDirectoryTree(topmost_created);
      return kPathFailed;
    }
    if (topmost_created.empty()) topmost_created = level;
  }
  return kPathCreated;
}
