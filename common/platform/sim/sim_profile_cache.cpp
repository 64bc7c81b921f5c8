#include "common/platform/sim/sim_profile_cache.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <optional>
#include <string>

#include "common/platform/sim/sim_entries.h"

namespace sim::internal {
namespace {

// A file's timestamps have the kernel's coarse grain, so two writes in quick succession can
// leave the same stamp. A parsed file is kept only once its last change lies this far back:
// any later write then gives it a later stamp.
constexpr std::int64_t kSettledNs = 2'000'000'000;
constexpr std::size_t kMostFilesKept = 16;

std::int64_t Nanoseconds(const timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1'000'000'000 + time.tv_nsec;
}

// What tells one state of a file from another.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t modified_ns = 0;
  std::int64_t changed_ns = 0;

  bool operator==(const FileStamp&) const = default;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& host) {
  struct stat status {};
  if (::stat(host.c_str(), &status) != 0) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                   Nanoseconds(status.st_ctim)};
}

bool IsSettled(const FileStamp& stamp) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now) - std::max(stamp.modified_ns, stamp.changed_ns) > kSettledNs;
}

struct KeptProfile {
  FileStamp stamp;
  std::shared_ptr<const ParsedProfile> profile;
};

std::map<std::string, KeptProfile>& Kept() {
  static std::map<std::string, KeptProfile> kept;
  return kept;
}

}  // namespace

std::shared_ptr<const ParsedProfile> LoadProfile(const HostEntry& entry) {
  const std::optional<FileStamp> stamp = StampOf(entry.host);
  auto& kept = Kept();
  const auto found = kept.find(entry.host.string());
  if (stamp && found != kept.end() && found->second.stamp == *stamp) return found->second.profile;
  std::string text;
  if (!LoadFile(entry, text)) return nullptr;
  auto profile = std::make_shared<const ParsedProfile>(std::move(text));
  if (stamp && IsSettled(*stamp)) {
    if (kept.size() >= kMostFilesKept) kept.clear();
    kept[entry.host.string()] = KeptProfile{*stamp, profile};
  }
  return profile;
}

}  // namespace sim::internal
