/*
 * Reads, writes and formats the sidecar text: a fixed first line, then key=value lines. Reading
 * rejects any sidecar with extra, missing or malformed fields, or with counts that contradict each
 * other. Writing goes through a synced temporary file that is then moved over the old one.
 */
#include "download_engine/core/part_meta.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>

#include "download_engine/core/disk_file.h"

namespace transfer {
namespace {

constexpr char kFirstLine[] = "lanshi-part 1";
// Checks that done's digits start at kDoneOffset: the first line's characters plus its newline
// (sizeof counts the terminator), plus "done=".
static_assert(sizeof kFirstLine + sizeof "done=" - 1 == kDoneOffset);

std::optional<std::int64_t> ToNumber(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::map<std::string, std::string>> ReadFields(std::istream& in) {
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) return std::nullopt;
  std::map<std::string, std::string> fields;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    // A repeated key keeps its last value, and everything after the first '=' belongs to the
    // value.
    fields[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return fields;
}

// Every field but boot (which older sidecars lack) must be there, and nothing else.
bool HasExactlyTheFields(const std::map<std::string, std::string>& fields) {
  constexpr const char* kRequired[] = {"done", "url", "etag", "last_modified", "total"};
  for (const char* name : kRequired) {
    if (!fields.contains(name)) return false;
  }
  // The size must be the five required keys, plus one only if boot is present, so any unknown key
  // makes the size too large.
  return fields.size() == std::size(kRequired) + fields.count("boot");
}

}  // namespace

std::optional<PartMeta> ReadPartMeta(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  auto fields = ReadFields(in);
  if (!fields || !HasExactlyTheFields(*fields)) return std::nullopt;
  const auto total = ToNumber((*fields)["total"]);
  const auto done = ToNumber((*fields)["done"]);
  // total may be -1 for unknown; otherwise done cannot exceed it. For example, total=100 with
  // done=150 is rejected.
  if (!total || !done || *done < 0 || *total < -1 || (*total >= 0 && *done > *total)) return std::nullopt;
  return PartMeta{(*fields)["url"], (*fields)["etag"], (*fields)["last_modified"], *total, *done,
                  (*fields)["boot"]};
}

std::string DoneDigits(std::int64_t done) {
  std::string digits = std::to_string(done);
  // Pads with zeros to kDoneWidth so every in-place update writes the same number of bytes. For
  // example, 42 becomes eighteen zeros followed by 42.
  return std::string(kDoneWidth - digits.size(), '0') + digits;
}

std::string PartMetaText(const PartMeta& meta) {
  return std::string(kFirstLine) + "\ndone=" + DoneDigits(meta.done) + "\nurl=" + meta.url +
         "\netag=" + meta.etag + "\nlast_modified=" + meta.last_modified +
         "\ntotal=" + std::to_string(meta.total) + "\nboot=" + meta.boot + "\n";
}

bool WritePartMeta(const std::filesystem::path& path, const PartMeta& meta) {
  const std::filesystem::path fresh = std::filesystem::path(path) += ".new";
  const std::string text = PartMetaText(meta);
  DiskFile file;
  const bool written = file.Open(fresh, 0) && file.WriteAt(0, text.data(), text.size()) && file.SyncToDisk();
  file.Close();
  return written && MoveReplacing(fresh, path);
}

}  // namespace transfer
