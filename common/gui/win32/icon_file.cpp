/*
 * Picks one image out of an .ico file's bytes and makes an icon from it. First the header is
 * checked: reserved 0, type 1 and a nonzero image count. Each 16-byte directory entry is then read
 * with little-endian fields, and Better keeps the one whose width is nearest the wanted size.
 * After a bounds check, the chosen image's bytes go to CreateIconFromResourceEx.
 */
#include "common/gui/win32/icon_file.h"

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kEntryBytes = 16;

struct IconEntry {
  int size = 0;  // pixels; 0 in the file means 256
  int bits = 0;
  std::uint32_t bytes = 0;
  std::uint32_t offset = 0;
};

std::uint32_t ReadLittle(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  // The bytes are little-endian, so the highest byte is shifted in first: 0x10 0x00 gives 16.
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

IconEntry ReadEntry(std::string_view bytes, std::size_t at) {
  IconEntry entry;
  const int width = static_cast<unsigned char>(bytes[at]);
  entry.size = width == 0 ? 256 : width;
  // Within an entry, bits per pixel sit at offset 6, image size at 8 and file offset at 12.
  entry.bits = static_cast<int>(ReadLittle(bytes, at + 6, 2));
  entry.bytes = ReadLittle(bytes, at + 8, 4);
  entry.offset = ReadLittle(bytes, at + 12, 4);
  return entry;
}

bool Better(const IconEntry& candidate, const IconEntry& best, int size) {
  const int candidate_gap = std::abs(candidate.size - size);
  const int best_gap = std::abs(best.size - size);
  // For size 32, widths 16 and 48 both have gap 16, so the one with more bits wins; on a full tie
  // the earlier entry stays.
  return candidate_gap < best_gap || (candidate_gap == best_gap && candidate.bits > best.bits);
}

}  // namespace

HICON IconFromFileBytes(std::string_view bytes, int size) {
  if (bytes.size() < kHeaderBytes || ReadLittle(bytes, 0, 2) != 0 || ReadLittle(bytes, 2, 2) != 1)
    return nullptr;
  const std::size_t count = ReadLittle(bytes, 4, 2);
  // The whole directory must lie inside the bytes before any entry is read.
  if (count == 0 || bytes.size() < kHeaderBytes + count * kEntryBytes) return nullptr;
  IconEntry best = ReadEntry(bytes, kHeaderBytes);
  for (std::size_t i = 1; i < count; ++i) {
    IconEntry entry = ReadEntry(bytes, kHeaderBytes + i * kEntryBytes);
    if (Better(entry, best, size)) best = entry;
  }
  // Comparing against the space left after the offset, rather than adding offset and length, keeps
  // the check from overflowing.
  if (best.offset > bytes.size() || best.bytes > bytes.size() - best.offset) return nullptr;
  auto* image = reinterpret_cast<PBYTE>(const_cast<char*>(bytes.data() + best.offset));
  return CreateIconFromResourceEx(image, best.bytes, TRUE, 0x00030000, size, size, LR_DEFAULTCOLOR);
}
