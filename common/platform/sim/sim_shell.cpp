// The shell on the simulated PC: opened addresses and folders are recorded; a shortcut is a
// file holding its target and show command.
#include "common/platform/files.h"
#include "common/platform/shell.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_profile_text.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

namespace {

constexpr int kShowCommand = 5;  // SW_SHOW
// The section of the INI-style text that a shortcut file holds.
constexpr char kLinkSection[] = "shortcut";

}  // namespace

// The address is only recorded; nothing is opened.
void platform::OpenUrl(const std::string& url) {
  LockedPc()->opened_urls.push_back(url);
}

void platform::OpenFolder(const std::string& path) {
  LockedPc()->opened_folders.push_back(path);
}

bool platform::CreateShortcut(const std::string& link_name, const std::string& target) {
  LockedPc pc;
  // ".lnk" is appended to the given name. The call fails when the path does not resolve or when
  // CanReplaceFile refuses the existing file.
  const auto entry = sim::internal::Resolve(*pc, link_name + ".lnk");
  if (!entry || !sim::internal::CanReplaceFile(*pc, *entry, platform::kAttrReadOnly)) return false;
  // Built from empty text, this gives "[shortcut]\r\ntarget=<target>\r\n". The second call then
  // adds "show=5\r\n" after the target line.
  std::string text = sim::internal::WithProfileValue("", kLinkSection, "target", target);
  text = sim::internal::WithProfileValue(text, kLinkSection, "show", std::to_string(kShowCommand));
  return sim::internal::StoreFile(*pc, *entry, text, platform::kAttrArchive);
}

namespace sim {

std::vector<std::string> OpenedUrls() {
  return LockedPc()->opened_urls;
}

std::vector<std::string> OpenedFolders() {
  return LockedPc()->opened_folders;
}

// Gives nothing unless the path is an existing file whose text holds both keys. std::stoi throws
// when the show value is not a number.
std::optional<Shortcut> ShortcutAt(const std::string& link_path) {
  LockedPc pc;
  const auto entry = internal::Resolve(*pc, link_path);
  std::string text;
  if (!entry || !internal::IsFile(*pc, *entry) || !internal::LoadFile(*entry, text)) return std::nullopt;
  const auto target = internal::ProfileValue(text, kLinkSection, "target");
  const auto show = internal::ProfileValue(text, kLinkSection, "show");
  if (!target || !show) return std::nullopt;
  return Shortcut{*target, std::stoi(*show)};
}

}  // namespace sim
