// The sidecar beside a partial download ("<target>.part.meta"): what the partial file holds and
// which version of the resource it came from, so that a later run can go on from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace transfer {

struct PartMeta {
  std::string url{};
  std::string etag{};
  std::string last_modified{};
  std::int64_t total = -1;  // -1 while unknown
  std::int64_t done = 0;    // bytes of the partial file that were written in full
  // The start of the system in which the partial file was last written (see ThisBootIdentity);
  // empty in sidecars written before it was kept.
  std::string boot{};

  // The validator to send with If-Range: the ETag when there is one, else Last-Modified.
  const std::string& Validator() const { return etag.empty() ? last_modified : etag; }
  bool operator==(const PartMeta&) const = default;
};

// The sidecar's content, or nothing when it is missing or not well formed.
std::optional<PartMeta> ReadPartMeta(const std::filesystem::path& path);

// The sidecar's text. The count of bytes done comes first, in a field of fixed width at
// kDoneOffset, so that it can be updated in place with one small write.
std::string PartMetaText(const PartMeta& meta);
inline constexpr std::size_t kDoneOffset = 19;
inline constexpr std::size_t kDoneWidth = 20;
// done as it stands in the sidecar: kDoneWidth digits.
std::string DoneDigits(std::int64_t done);

// Replaces the sidecar as a whole: the text is written to "<path>.new", synced and moved over
// path, so that a kill or a power loss leaves either the old sidecar or the new one. False when
// it could not be written. Texts holding a line break are not stored (the caller keeps them out).
bool WritePartMeta(const std::filesystem::path& path, const PartMeta& meta);

}  // namespace transfer
