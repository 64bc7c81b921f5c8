/*
 * Counts failures by cause, keeps the first few paths, and records the room figures of the largest
 * refused category.
 */
#include "userdata/copy_tally.h"

#include <algorithm>

void CopyTally::CountFailed(CopyFailure cause, const std::string& path) {
  ++failed_;
  ++by_cause_[static_cast<std::size_t>(cause)];
  // Only the first kNamesKept paths are kept; later failures are counted but not named.
  if (first_names_.size() < kNamesKept) first_names_.push_back(path);
}

void CopyTally::CountRefused(const std::vector<std::string>& files, std::int64_t needed_kb,
                             std::int64_t free_kb) {
  for (const std::string& file : files) CountFailed(CopyFailure::kNoRoom, file);
  // When several categories are refused, the figures of the one needing the most room are kept,
  // together with that call's free room.
  if (needed_kb > refused_need_kb_) {
    refused_need_kb_ = needed_kb;
    refused_free_kb_ = free_kb;
  }
}
