/*
 * CopyTickedCategories walks categories 1 to 3 and builds each route from the user folder and the
 * category's tree folder, swapped for a restore. CopyCategory then lists the source files,
 * publishes the list and counts listing failures. It refuses the whole category when the room
 * check fails. Otherwise it copies file by file, each under RunAsCopyInHand, updating the displays
 * before each file and pumping messages during the pause after it. A refused copy-in-hand returns
 * false, which is passed straight up so the run ends before the next file.
 */
#include "userdata/copy_loop.h"

#include <cstdint>
#include <vector>

#include "common/gui/runtime.h"
#include "common/platform/folder_identity.h"
#include "common/platform/system.h"
#include "common/wait_pumping.h"
#include "userdata/copy_in_hand.h"
#include "userdata/copy_progress.h"
#include "userdata/copy_route.h"
#include "userdata/list_files.h"
#include "userdata/room_check.h"
#include "userdata/safe_copy.h"
#include "userdata/shared_values.h"

namespace {

constexpr int kPauseAfterFileMs = 50;

void ShowDisplays(const CopyInstance& instance, const CopyDisplays& displays) {
  gui::WriteControlProperty(instance.window, instance.status, gui::Prop::kCaption, displays.status);
  gui::WriteControlProperty(instance.window, instance.bar, gui::Prop::kProgress, displays.bar);
  gui::WriteControlProperty(instance.window, instance.percent, gui::Prop::kCaption, displays.percent);
}

void CountListingFailures(const FileListing& listing, CopyTally& tally) {
  // Each folder that could not be listed, and each path whose name was lost, counts as one failure
  // under its own cause.
  for (const std::string& folder : listing.unlisted) tally.CountFailed(CopyFailure::kUnlisted, folder);
  for (const std::string& folder : listing.names_lost) tally.CountFailed(CopyFailure::kNameLost, folder);
}

// False once the program's end has begun.
bool CopyOneFile(const std::string& file, const CategoryRoute& route, CopyTally& tally) {
  // The copy's outcome goes only into tally; the returned bool says only whether the copy was
  // allowed to run.
  return RunAsCopyInHand([&] {
    if (const std::optional<CopyFailure> failure = CopyFileSafely(file, TargetOf(file, route))) {
      tally.CountFailed(*failure, file);
    } else {
      tally.CountCopied();
    }
  });
}

// False once the program's end has begun.
bool CopyCategory(const CopyInstance& instance, int category, const CategoryRoute& route, FileListing listing,
                  CopyTally& tally) {
  std::vector<std::string> files;
  // listing arrives by value, so each category starts from the caller's template (the folder
  // identity to skip) and gathers its own unlisted folders and lost names.
  ListFilesRecursive(route.source, files, &listing);
  PublishFileList(instance.list, files);
  CountListingFailures(listing, tally);
  // On a shortfall every listed file counts as kNoRoom, and true is still returned, so the run
  // goes on with the next category.
  if (const std::optional<RoomShortfall> shortfall = RoomShortfallFor(files, route)) {
    tally.CountRefused(files, shortfall->needed_kb, shortfall->free_kb);
    return true;
  }
  const std::string caption = CategoryCaption(instance.direction, category);
  const auto n = static_cast<std::int64_t>(files.size());
  // i runs from 1 to n, so the displays name the file about to be copied; for 340 files the first
  // shows 1/340 and the last 340/340. An empty list shows and copies nothing.
  for (std::int64_t i = 1; i <= n; ++i) {
    ShowDisplays(instance, DisplaysFor(caption, i, n));
    if (!CopyOneFile(files[static_cast<std::size_t>(i - 1)], route, tally)) return false;
    // Events and messages are handled only between copies, so the window stays responsive while no
    // file copy holds the lock.
    gui::ProcessPendingEvents();
    WaitPumpingMessages(kPauseAfterFileMs);
  }
  return true;
}

}  // namespace

bool CopyTickedCategories(const CopyInstance& instance, const std::string& data_dir, CopyTally& tally) {
  // The backup tree lives in the data folder: a link to it from a user folder is not followed.
  const FileListing backup_listing{platform::FolderIdentityOf(data_dir), {}, {}};
  for (int category = 1; category <= kCategoryCount; ++category) {
    // The published list is cleared before every category, skipped ones included, so it never
    // holds an earlier category's files.
    PublishFileList(instance.list, {});
    if (gui::ReadIntProperty(instance.window, instance.boxes[category - 1], gui::Prop::kChecked) == 0)
      continue;
    const std::string user_folder = platform::GetSpecialFolder(category);
    // A category whose special folder is unknown, or a run with no data folder, is skipped without
    // counting anything in tally.
    if (user_folder.empty() || data_dir.empty()) continue;
    const std::string tree_folder = CategoryFolder(data_dir, category);
    const bool going_on =
        instance.direction == CopyDirection::kBackup
            ? CopyCategory(instance, category, {user_folder, tree_folder}, backup_listing, tally)
            : CopyCategory(instance, category, {tree_folder, user_folder}, {}, tally);
    if (!going_on) return false;
  }
  return true;
}
