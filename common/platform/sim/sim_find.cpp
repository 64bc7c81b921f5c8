// FindFiles and CloseFind on the simulated PC.
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>

#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"
#include "common/platform/sim/sim_wildcard.h"
#include "common/text/gbk_text.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

struct Found {
  std::string name;  // UTF-8
  std::uint32_t attributes = 0;
  std::string order;  // what the entries are sorted by: the name in upper case
};

// As the Windows layer filters: an entry passes when it has one of the mask's attributes, so
// mask 0 passes nothing.
bool PassesFilter(std::uint32_t attributes, std::uint32_t mask, bool files_only) {
  if (files_only) return (attributes & platform::kAttrDirectory) == 0;
  return (attributes & mask) != 0;
}

// A folder's entries in the order the file system gives them: "." and ".." first (not in a
// drive root), then the names in upper-case order. Nothing when there is no such folder or its
// listing is denied; a folder the host cannot read has "." and ".." only.
std::optional<std::vector<Found>> FolderEntries(const PcState& pc, const std::filesystem::path& folder,
                                                bool is_root) {
  if (pc.unreadable_folders.contains(sim::internal::PathKey(folder))) return std::nullopt;
  auto listed = sim::internal::ListFolder(pc, folder);
  if (!listed) {
    // Only a folder that does not open is looked up: one that is there shows "." and "..".
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    listed.emplace();
  }
  std::vector<Found> children;
  for (sim::internal::ListedEntry& child : *listed) {
    std::string order = ToUpperCase(child.name);
    children.push_back({std::move(child.name), child.attributes, std::move(order)});
  }
  std::sort(children.begin(), children.end(),
            [](const Found& a, const Found& b) { return a.order < b.order; });
  if (is_root) return children;
  std::vector<Found> entries = {{".", platform::kAttrDirectory, "."}, {"..", platform::kAttrDirectory, ".."}};
  entries.insert(entries.end(), std::make_move_iterator(children.begin()),
                 std::make_move_iterator(children.end()));
  return entries;
}

void EndSearch(PcState& pc, platform::FindSearch& search) {
  pc.searches.erase(reinterpret_cast<std::uintptr_t>(search.handle));
  search.handle = nullptr;
}

void StartSearch(PcState& pc, const std::string& pattern, platform::FindSearch& search) {
  const auto entry = sim::internal::Resolve(pc, pattern);
  if (!entry || entry->IsRoot() || entry->trailing_separator) return;
  const std::filesystem::path folder = entry->host.parent_path();
  const auto entries = FolderEntries(pc, folder, folder.parent_path() == pc.root);
  if (!entries) return;
  const sim::internal::WildcardPattern wanted(entry->name);
  sim::internal::SearchState state;
  for (const Found& found : *entries) {
    if (!wanted.Matches(found.name) || !PassesFilter(found.attributes, search.mask, search.files_only))
      continue;
    // Names are listed in GBK (code page 936, as Windows lists them to an ANSI program).
    state.names.push_back(sim::internal::AnsiNameOfUtf8(found.name));
  }
  const std::uintptr_t id = pc.next_search++;
  pc.searches[id] = std::move(state);
  search.handle = reinterpret_cast<void*>(id);
}

std::string NextName(PcState& pc, platform::FindSearch& search) {
  const auto found = pc.searches.find(reinterpret_cast<std::uintptr_t>(search.handle));
  if (found == pc.searches.end() || found->second.next == found->second.names.size()) {
    EndSearch(pc, search);
    return "";
  }
  return found->second.names[found->second.next++];
}

}  // namespace

std::string platform::FindFiles(const std::string& pattern, std::uint32_t mask, bool files_only,
                                platform::FindSearch& search) {
  LockedPc pc;
  if (!pattern.empty()) {
    EndSearch(*pc, search);
    search.mask = mask;
    search.files_only = files_only;
    StartSearch(*pc, pattern, search);
  }
  return NextName(*pc, search);
}

void platform::CloseFind(platform::FindSearch& search) {
  LockedPc pc;
  EndSearch(*pc, search);
}
