#include "userdata/list_files.h"

#include <deque>
#include <set>

#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/folder_identity.h"

namespace {

// The folder with exactly one "\" at its end (a folder that already ends in one is kept).
std::string WithSeparator(const std::string& folder) {
  return folder.ends_with('\\') ? folder : folder + "\\";
}

// True the first time a folder is met. A folder whose identity cannot be read is walked all
// the same: as a rule it cannot be listed either, and then adds nothing.
bool FirstVisit(const std::string& folder, std::set<FolderIdentity>& visited) {
  const std::optional<FolderIdentity> identity = FolderIdentityOf(folder);
  return !identity || visited.insert(*identity).second;
}

void QueueSubFolders(const std::string& folder, std::deque<std::string>& queue, FindSearch& search) {
  for (std::string name = FindFiles(folder + "*.*", kAttrDirectory, false, search); !name.empty();
       name = FindFiles("", kAttrDirectory, false, search)) {
    if (name != "." && name != "..") queue.push_back(folder + name);
  }
}

void AppendFiles(const std::string& folder, std::vector<std::string>& files, FindSearch& search) {
  for (std::string name = FindFiles(folder + "*.*", 0, true, search); !name.empty();
       name = FindFiles("", 0, true, search)) {
    files.push_back(folder + name);
  }
}

}  // namespace

void ListFilesRecursive(const std::string& folder, std::vector<std::string>& files) {
  std::deque<std::string> queue = {folder};
  std::set<FolderIdentity> visited;
  FindSearch search;
  while (!queue.empty()) {
    const std::string current = WithSeparator(queue.front());
    queue.pop_front();
    if (!FirstVisit(current, visited)) continue;
    QueueSubFolders(current, queue, search);
    ProcessPendingEvents();
    AppendFiles(current, files, search);
  }
  CloseFind(search);
}
