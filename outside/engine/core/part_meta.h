// The sidecar beside a partial download ("<target>.part.meta"): what the partial file holds and
// which version of the resource it came from, so that a later run can go on from it.
#pragma once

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

  // The validator to send with If-Range: the ETag when there is one, else Last-Modified.
  const std::string& Validator() const { return etag.empty() ? last_modified : etag; }
  bool operator==(const PartMeta&) const = default;
};

// The sidecar's content, or nothing when it is missing or not well formed.
std::optional<PartMeta> ReadPartMeta(const std::filesystem::path& path);

// Rewrites the sidecar; false when it could not be written. Texts holding a line break are not
// stored (the caller keeps them out).
bool WritePartMeta(const std::filesystem::path& path, const PartMeta& meta);

}  // namespace transfer
