// GetPrivateProfileStringA and WritePrivateProfileStringA on the simulated PC.
#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_profile_cache.h"
#include "common/platform/sim/sim_profile_text.h"
#include "common/platform/sim/sim_state.h"
#include "common/platform/system.h"

using sim::internal::LockedPc;
using sim::internal::PcState;

namespace {

// A file name without a full path is looked for in the Windows folder.
std::string ProfilePath(const PcState& pc, const std::string& file) {
  // A path counts as full when it has a drive colon or starts with "\" or ".", as ".\a.ini" does.
  // Anything else, such as "sub\a.ini", goes into the Windows folder. With no Windows folder
  // recorded, the result becomes "\a.ini".
  const bool full = (file.size() >= 2 && file[1] == ':') || file.starts_with("\\") || file.starts_with(".");
  if (full) return file;
  const auto windows = pc.system.special_folders.find(platform::kFolderWindows);
  const std::string folder = windows == pc.system.special_folders.end() ? "" : windows->second;
  return folder + (folder.ends_with("\\") ? "" : "\\") + file;
}

std::string WithoutTrailingBlanks(std::string text) {
  // Removes trailing spaces only. An all-space text becomes empty, because npos + 1 wraps to 0.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::string platform::ReadIniValue(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& fallback) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, ProfilePath(*pc, file));
  std::optional<std::string> value;
  if (entry && sim::internal::IsFile(*pc, *entry)) {
    if (const auto profile = sim::internal::LoadProfile(*entry)) {
      value = profile->Value(sim::internal::AsCText(section), sim::internal::AsCText(key));
    }
  }
  // The fallback is cut at its first NUL and loses its trailing spaces, while a value found in the
  // profile is returned as the profile gives it.
  std::string result = value ? *value : WithoutTrailingBlanks(std::string(sim::internal::AsCText(fallback)));
  // Leaves room for the NUL, as the caller's fixed buffer would: the longest result is
  // kIniValueBuffer - 1 bytes.
  if (result.size() >= platform::kIniValueBuffer) result.resize(platform::kIniValueBuffer - 1);
  return result;
}

bool platform::WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                             const std::string& value) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, ProfilePath(*pc, file));
  if (!entry) return false;
  std::string text;
  // Writing a file marks it for archiving.
  std::uint32_t attributes = platform::kAttrArchive;
  if (sim::internal::IsFile(*pc, *entry)) {
    if (!sim::internal::IsWritableFile(*pc, *entry) || !sim::internal::LoadFile(*entry, text)) return false;
    // Keeps the file's existing attributes, except the normal flag, alongside the archive flag.
    attributes |= sim::internal::AttributesOf(*pc, *entry) & ~sim::internal::kAttrNormal;
  } else if (!sim::internal::CanReplaceFile(*pc, *entry, 0)) {
    return false;
  }
  using sim::internal::AsCText;
  const std::string rewritten =
      sim::internal::WithProfileValue(text, AsCText(section), AsCText(key), AsCText(value));
  if (!sim::internal::StoreFile(*pc, *entry, rewritten, attributes)) return false;
  // Records the path as the caller spelled it, not the resolved host path.
  pc->file_writes.push_back(file);
  return true;
}
