#include "userdata/copy_loop.h"

#include <cstdint>
#include <vector>

#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/platform/system.h"
#include "common/text/gbk_text.h"
#include "common/wait_pumping.h"
#include "userdata/copy_progress.h"
#include "userdata/directory_path.h"
#include "userdata/list_files.h"
#include "userdata/shared_values.h"
#include "userdata/text_pairs.h"

namespace {

constexpr int kPauseAfterFileMs = 50;

struct CategoryRoute {
  std::string source;
  std::string destination;
};

// The path up to, not including, its last "\" (found at a character boundary, so the trail
// byte of a two-byte character is never taken for one).
std::string FolderOf(const std::string& path) {
  int last = 0;
  for (int found = FindText(path, "\\"); found > 0; found = FindText(path, "\\", found + 1)) last = found;
  return path.substr(0, last > 0 ? static_cast<std::size_t>(last - 1) : 0);
}

void ShowDisplays(const CopyInstance& instance, const CopyDisplays& displays) {
  WriteControlProperty(instance.window, instance.status, Prop::kCaption, displays.status);
  WriteControlProperty(instance.window, instance.bar, Prop::kProgress, displays.bar);
  WriteControlProperty(instance.window, instance.percent, Prop::kCaption, displays.percent);
}

void CopyOneFile(const std::string& file, const CategoryRoute& route) {
  const std::string target = ReplaceTextPairs(file, route.source, route.destination);
  const std::string folder = FolderOf(target);
  if (!FileExists(folder)) CreateDirectoryPath(folder);
  FileCopy(file, target);
}

void CopyCategory(const CopyInstance& instance, int category, const CategoryRoute& route) {
  std::vector<std::string> files;
  ListFilesRecursive(route.source, files);
  PublishFileList(instance.list, files);
  const std::string caption = CategoryCaption(instance.direction, category);
  const auto n = static_cast<std::int64_t>(files.size());
  for (std::int64_t i = 1; i <= n; ++i) {
    ShowDisplays(instance, DisplaysFor(caption, i, n));
    CopyOneFile(files[static_cast<std::size_t>(i - 1)], route);
    ProcessPendingEvents();
    WaitPumpingMessages(kPauseAfterFileMs);
  }
}

}  // namespace

void CopyTickedCategories(const CopyInstance& instance, const std::string& data_dir) {
  for (int category = 1; category <= kCategoryCount; ++category) {
    PublishFileList(instance.list, {});
    if (ReadIntProperty(instance.window, instance.boxes[category - 1], Prop::kChecked) == 0) continue;
    const std::string user_folder = GetSpecialFolder(category);
    if (user_folder.empty() || data_dir.empty()) continue;
    const std::string tree_folder = CategoryFolder(data_dir, category);
    if (instance.direction == CopyDirection::kBackup) {
      CopyCategory(instance, category, {user_folder, tree_folder});
    } else {
      CopyCategory(instance, category, {tree_folder, user_folder});
    }
  }
}
