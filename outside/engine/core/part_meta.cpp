/*
 * Reads and writes the sidecar as text. The first line is kFirstLine, followed by one "key=value"
 * line for each of url, etag, last_modified, total and done. ReadPartMeta rejects any file that is
 * not exactly in this shape or whose numbers are inconsistent. WritePartMeta rewrites the whole
 * file each time.
 */
#include "outside/engine/core/part_meta.h"

#include <charconv>
#include <fstream>
#include <map>

namespace transfer {
namespace {

// Any other first line, including another number after "lanshi-part", makes the sidecar
// unreadable.
constexpr char kFirstLine[] = "lanshi-part 1";

// The whole text must be a decimal number: "", "12x" and "+5" all give nothing, while "-1" gives
// -1.
std::optional<std::int64_t> ToNumber(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Each line is split at its first "=", so a value may itself contain "=". A later duplicate key
// overwrites an earlier one, and any line without "=" rejects the whole file.
std::optional<std::map<std::string, std::string>> ReadFields(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  std::map<std::string, std::string> fields;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

}  // namespace

std::optional<PartMeta> ReadPartMeta(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  auto fields = ReadFields(in);
  // Exactly five distinct keys are needed, url among them. A missing total or done reads as the
  // empty text here and is then rejected by ToNumber.
  if (!fields || !fields->contains("url") || fields->size() != 5) return std::nullopt;
  const auto total = ToNumber((*fields)["total"]);
  const auto done = ToNumber((*fields)["done"]);
  // total -1 means unknown and allows any done of 0 or more. Example: total=100 with done=120 is
  // rejected.
  if (!total || !done || *done < 0 || *total < -1 || (*total >= 0 && *done > *total)) return std::nullopt;
  return PartMeta{(*fields)["url"], (*fields)["etag"], (*fields)["last_modified"], *total, *done};
}

bool WritePartMeta(const std::filesystem::path& path, const PartMeta& meta) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << kFirstLine << "\nurl=" << meta.url << "\netag=" << meta.etag
      << "\nlast_modified=" << meta.last_modified << "\ntotal=" << meta.total << "\ndone=" << meta.done
      << "\n";
  // The flush makes a failed write show in the stream state before it is returned.
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace transfer
