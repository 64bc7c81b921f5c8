#include "userdata/list_files.h"

#include <deque>
#include <set>

#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/text/backslash.h"
#include "common/text/gbk_text.h"

namespace {

// The folder with exactly one "\" at its end (a folder that already ends in one is kept). The
// last byte alone does not tell: it can be the trail byte of a two-byte character.
std::string WithSeparator(const std::string& folder) {
  return EndsWithBackslash(folder) ? folder : folder + "\\";
}

// A name the code page could not give whole comes back with "?", which no real name holds.
bool NameLost(const std::string& name) {
  return FindText(name, "?") != -1;
}

class Walk {
 public:
  Walk(std::vector<std::string>& files, FileListing* listing) : files_(files), listing_(listing) {
    if (listing_ != nullptr && listing_->excluded) visited_.insert(*listing_->excluded);
  }
  ~Walk() { platform::CloseFind(search_); }
  Walk(const Walk&) = delete;
  Walk& operator=(const Walk&) = delete;

  void From(const std::string& folder) {
    std::deque<std::string> queue = {folder};
    bool start = true;
    while (!queue.empty()) {
      const std::string current = WithSeparator(queue.front());
      queue.pop_front();
      if (!FirstVisit(current)) continue;
      if (!QueueSubFolders(current, queue) && !start) Report(&FileListing::unlisted, current);
      start = false;
      gui::ProcessPendingEvents();
      AppendFiles(current);
    }
  }

 private:
  // True the first time a folder is met. A folder whose identity cannot be read is walked all
  // the same: as a rule it cannot be listed either, and then adds nothing.
  bool FirstVisit(const std::string& folder) {
    const std::optional<platform::FolderIdentity> identity = platform::FolderIdentityOf(folder);
    return !identity || visited_.insert(*identity).second;
  }

  // False when the folder could not be listed at all (a folder that can always shows ".").
  bool QueueSubFolders(const std::string& folder, std::deque<std::string>& queue) {
    bool listed = false;
    for (std::string name =
             platform::FindFiles(folder + "*.*", platform::kAttrDirectory, platform::kMatchByMask, search_);
         !name.empty();
         name = platform::FindFiles("", platform::kAttrDirectory, platform::kMatchByMask, search_)) {
      listed = true;
      if (name == "." || name == "..") continue;
      if (NameLost(name)) {
        Report(&FileListing::names_lost, folder + name);
      } else {
        queue.push_back(folder + name);
      }
    }
    return listed;
  }

  void AppendFiles(const std::string& folder) {
    for (std::string name =
             platform::FindFiles(folder + "*.*", platform::kNoMask, platform::kFilesOnly, search_);
         !name.empty(); name = platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search_)) {
      files_.push_back(folder + name);
    }
  }

  void Report(std::vector<std::string> FileListing::*found, const std::string& folder) {
    if (listing_ != nullptr) (listing_->*found).push_back(folder);
  }

  std::vector<std::string>& files_;
  FileListing* listing_;
  std::set<platform::FolderIdentity> visited_;
  platform::FindSearch search_;
};

}  // namespace

void ListFilesRecursive(const std::string& folder, std::vector<std::string>& files, FileListing* listing) {
  Walk(files, listing).From(folder);
}
