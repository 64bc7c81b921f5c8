#include "common/platform/sim/sim_paths.h"

#include <algorithm>
#include <cctype>

#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace sim::internal {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Adds the names of a "\"-separated text to names, resolving "." and ".."; ".." at a root stays
// there.
void AppendNames(std::string_view text, std::vector<std::string>& names) {
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\\', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view name = text.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.emplace_back(name);
    }
    start = end + 1;
  }
}

// The drive and names of the current folder, which is always absolute.
std::optional<WindowsPath> CurrentFolder(std::string_view current_folder) {
  const std::string utf8 = Utf8OfGbk(current_folder);
  if (utf8.size() < 2 || !IsDriveLetter(utf8[0]) || utf8[1] != ':') return std::nullopt;
  WindowsPath folder;
  folder.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(utf8[0])));
  AppendNames(std::string_view(utf8).substr(2), folder.names);
  return folder;
}

// The path that a text without its own root starts from: the root of the given drive, or the
// current folder when it is on that drive.
WindowsPath RelativeBase(char drive, bool from_root, const std::optional<WindowsPath>& current) {
  if (!from_root && current && current->drive == drive) return *current;
  WindowsPath base;
  base.drive = drive;
  return base;
}

}  // namespace

std::string WindowsPathText(const WindowsPath& path) {
  std::string utf8 = std::string(1, path.drive) + ":\\";
  for (std::size_t i = 0; i < path.names.size(); ++i) utf8 += (i == 0 ? "" : "\\") + path.names[i];
  return Gbk(utf8);
}

std::string Utf8OfGbk(std::string_view gbk) {
  return IsAscii(gbk) ? std::string(gbk) : GbkToUtf8(gbk);
}

std::string GbkOfUtf8(std::string_view utf8) {
  return IsAscii(utf8) ? std::string(utf8) : ConvertEncoding(utf8, "UTF-8", "GBK");
}

std::string AnsiNameOfUtf8(std::string_view utf8) {
  std::string whole = GbkOfUtf8(utf8);
  if (!whole.empty() || utf8.empty()) return whole;
  std::string name;
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t next = at + 1;
    while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80) ++next;
    const std::string character = GbkOfUtf8(utf8.substr(at, next - at));
    name += character.empty() ? "?" : character;
    at = next;
  }
  return name;
}

std::string_view AsCText(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

std::optional<WindowsPath> ParseWindowsPath(std::string_view gbk_path, std::string_view current_folder) {
  std::string text = Utf8OfGbk(AsCText(gbk_path));
  std::replace(text.begin(), text.end(), '/', '\\');
  if (text.empty() || text.starts_with("\\\\")) return std::nullopt;
  const std::optional<WindowsPath> current = CurrentFolder(current_folder);
  std::string_view rest = text;
  WindowsPath path;
  if (text.size() >= 2 && IsDriveLetter(text[0]) && text[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    rest.remove_prefix(2);
    path = RelativeBase(drive, rest.starts_with('\\'), current);
  } else {
    if (!current) return std::nullopt;
    path = RelativeBase(current->drive, rest.starts_with('\\'), current);
  }
  AppendNames(rest, path.names);
  path.trailing_separator = !path.names.empty() && rest.ends_with('\\');
  return path;
}

// ToLowerCase folds ASCII letters only and never touches the bytes of a UTF-8 sequence.
std::string PathKey(const std::filesystem::path& host) {
  return ToLowerCase(host.string());
}

std::string ChildKey(std::string_view folder_key, std::string_view name) {
  return std::string(folder_key) + '/' + ToLowerCase(name);
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return ToLowerCase(a) == ToLowerCase(b);
}

bool IsValidName(std::string_view utf8_name) {
  return !utf8_name.empty() && Utf16Units(utf8_name) <= kMaxNameUnits &&
         std::none_of(utf8_name.begin(), utf8_name.end(), [](char c) {
           return static_cast<unsigned char>(c) < 0x20 ||
                  std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos;
         });
}

namespace {

// The longest host name, in bytes.
constexpr std::size_t kMaxHostNameBytes = 255;

// Host names of our own start with "\\", which no Windows name holds.
constexpr char kStandInMark = '\\';

bool FitsHostName(std::string_view name) {
  return name.size() <= kMaxHostNameBytes;
}

// The host name that stands for a name too long for the host in a host folder: the one
// recorded for it, or else the first number that stands for no name yet and names nothing there.
std::string StandInName(const PcState& pc, const std::filesystem::path& folder, std::string_view name) {
  const std::string folder_key = PathKey(folder);
  const std::string first = ChildKey(folder_key, std::string(1, kStandInMark));
  for (auto it = pc.long_names.lower_bound(first); it != pc.long_names.end() && it->first.starts_with(first);
       ++it) {
    const std::string_view host_name = std::string_view(it->first).substr(folder_key.size() + 1);
    if (host_name.find('/') == std::string_view::npos && SameNameIgnoringCase(it->second, name)) {
      return std::string(host_name);
    }
  }
  for (std::size_t number = 0;; ++number) {
    const std::string host_name = kStandInMark + std::to_string(number);
    std::error_code error;
    if (!pc.long_names.contains(ChildKey(folder_key, host_name)) &&
        std::filesystem::symlink_status(folder / host_name, error).type() ==
            std::filesystem::file_type::not_found) {
      return host_name;
    }
  }
}

// The stored spelling of a name in a host folder, or the name itself when none matches. A name
// found as given is its own stored spelling (the PC never holds two names that differ in case
// only), and a name no file may have (a search pattern) has none, so the folder is read only
// for a valid name spelled otherwise.
std::string StoredName(const std::filesystem::path& folder, const std::string& name) {
  std::error_code error;
  if (!IsValidName(name) ||
      std::filesystem::symlink_status(folder / name, error).type() != std::filesystem::file_type::not_found) {
    return name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string stored = entry.path().filename().string();
    if (SameNameIgnoringCase(stored, name)) return stored;
  }
  return name;
}

bool IsPlainName(const std::string& name) {
  return IsValidName(name) && FitsHostName(name);
}

// The host name of a name in a host folder: its stored spelling, or, for a valid name too long
// for the host, the host name that stands for it, which long_names then records.
std::string HostNameOf(const PcState& pc, const std::filesystem::path& folder, const std::string& name,
                       std::vector<std::pair<std::string, std::string>>& long_names) {
  if (!IsValidName(name) || FitsHostName(name)) return StoredName(folder, name);
  std::string host_name = StandInName(pc, folder, name);
  long_names.emplace_back(ChildKey(PathKey(folder), host_name), name);
  return host_name;
}

// Places the names below folder on the host (entry.host and entry.long_names). When the leading
// plain names lead to an entry as given, each of them is its own stored spelling, and that one
// look-up spares reading their folders.
void PlaceOnHost(const PcState& pc, std::filesystem::path folder, const std::vector<std::string>& names,
                 HostEntry& entry) {
  const auto plain_end = std::find_if_not(names.begin(), names.end(), IsPlainName);
  std::string as_given = folder.native();
  for (auto name = names.begin(); name != plain_end; ++name) as_given.append("/").append(*name);
  std::error_code error;
  auto rest = names.begin();
  if (std::filesystem::exists(std::filesystem::symlink_status(as_given, error))) {
    folder = std::move(as_given);
    rest = plain_end;
  }
  for (; rest != names.end(); ++rest) folder /= HostNameOf(pc, folder, *rest, entry.long_names);
  entry.host = std::move(folder);
}

}  // namespace

bool IsLongNameStandIn(std::string_view host_name) {
  return host_name.starts_with(kStandInMark);
}

std::size_t Utf16Units(std::string_view utf8) {
  std::size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

std::optional<HostEntry> Resolve(const PcState& pc, std::string_view gbk_path) {
  if (Utf16Units(Utf8OfGbk(AsCText(gbk_path))) > kMaxAnsiPathUnits) return std::nullopt;
  return ResolveAnyLength(pc, gbk_path);
}

std::optional<HostEntry> ResolveAnyLength(const PcState& pc, std::string_view gbk_path) {
  const std::optional<WindowsPath> parsed = ParseWindowsPath(gbk_path, pc.system.current_folder);
  if (!parsed || !pc.drives.contains(parsed->drive)) return std::nullopt;
  HostEntry entry;
  PlaceOnHost(pc, pc.root / std::string(1, parsed->drive), parsed->names, entry);
  if (!parsed->names.empty()) entry.name = parsed->names.back();
  entry.key = PathKey(entry.host);
  entry.trailing_separator = parsed->trailing_separator;
  return entry;
}

}  // namespace sim::internal
