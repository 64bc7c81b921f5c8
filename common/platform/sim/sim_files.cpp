// The file calls of the platform layer on the simulated PC.
#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_state.h"

using sim::internal::LockedPc;

namespace {

// Attributes that SetFileAttributesA can change.
constexpr std::uint32_t kSettableAttributes =
    platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrSystem | platform::kAttrArchive |
    0x100 /* temporary */ | 0x1000 /* offline */ | 0x2000 /* not content indexed */;

// The bits of a file's attributes that are stored with it.
std::uint32_t StoredForm(std::uint32_t attributes) {
  // Drops the directory, reparse-point and normal bits that AttributesOf reports. A source reading
  // kAttrNormal (0x80) is stored as 0, and AttributesOfKind reads it back as normal.
  return attributes & kSettableAttributes;
}

// A file that this process may open for reading now.
bool IsReadableFile(const sim::internal::PcState& pc, const sim::internal::HostEntry& entry) {
  // Only a file open elsewhere without read sharing blocks reading; a locked or held file can
  // still be read.
  return sim::internal::IsFile(pc, entry) && !sim::internal::IsUnshared(pc, entry.key);
}

}  // namespace

bool platform::FileExists(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  // True for folders as well as files.
  return entry && sim::internal::AttributesOf(*pc, *entry) != platform::kInvalidAttributes;
}

bool platform::FileWriteBytes(const std::string& path, std::string_view bytes) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  // Refuses read-only, hidden and system targets as CreateFileA does; on success the file has only
  // the archive attribute, whatever it had before.
  if (!entry || !sim::internal::CanReplaceFile(
                    *pc, *entry, platform::kAttrReadOnly | platform::kAttrHidden | platform::kAttrSystem)) {
    return false;
  }
  if (!sim::internal::StoreFile(*pc, *entry, bytes, platform::kAttrArchive)) return false;
  // Only writes that fully succeed are logged, under the path as the caller spelled it.
  pc->file_writes.push_back(path);
  return true;
}

std::optional<std::string> platform::FileReadBytes(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  std::string bytes;
  if (!entry || !IsReadableFile(*pc, *entry) || !sim::internal::LoadFile(*entry, bytes)) {
    return std::nullopt;
  }
  return bytes;
}

bool platform::FileReadChunks(const std::string& path, std::size_t chunk_size,
                              const std::function<void(std::string_view)>& take_chunk) {
  // FileReadBytes takes and releases the lock itself, so take_chunk runs without the lock. Ten
  // bytes in chunks of 4 give 4, 4, 2; an empty file gives true with no chunks.
  const std::optional<std::string> bytes = platform::FileReadBytes(path);
  if (!bytes || chunk_size == 0) return false;
  for (std::size_t offset = 0; offset < bytes->size(); offset += chunk_size) {
    take_chunk(std::string_view(*bytes).substr(offset, chunk_size));
  }
  return true;
}

bool platform::FileCopy(const std::string& from, const std::string& to, bool fail_if_exists) {
  LockedPc pc;
  const auto source = sim::internal::Resolve(*pc, from);
  const auto target = sim::internal::Resolve(*pc, to);
  // Both paths must resolve, the source must be readable, and copying a file onto itself is
  // refused.
  if (!source || !target || !IsReadableFile(*pc, *source) || source->key == target->key) return false;
  // fail_if_exists refuses any existing target, a folder included.
  if (fail_if_exists && sim::internal::AttributesOf(*pc, *target) != platform::kInvalidAttributes)
    return false;
  if (!sim::internal::CanReplaceFile(*pc, *target, platform::kAttrReadOnly | platform::kAttrHidden))
    return false;
  std::string bytes;
  if (!sim::internal::LoadFile(*source, bytes)) return false;
  // The copy takes the source's settable attributes, not archive alone as FileWriteBytes gives.
  const std::uint32_t attributes = StoredForm(sim::internal::AttributesOf(*pc, *source));
  if (!sim::internal::StoreFile(*pc, *target, bytes, attributes)) return false;
  pc->file_writes.push_back(to);
  return true;
}

bool platform::FileDelete(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsWritableFile(*pc, *entry)) return false;
  // Room is given back while the file can still be measured.
  sim::internal::FreeRoomOf(*pc, *entry);
  std::error_code error;
  if (!std::filesystem::remove(entry->host, error)) return false;
  sim::internal::ForgetEntries(*pc, entry->key);
  return true;
}

bool platform::FileReplace(const std::string& from, const std::string& to) {
  LockedPc pc;
  const auto source = sim::internal::Resolve(*pc, from);
  const auto target = sim::internal::Resolve(*pc, to);
  // Replacing is a rename: both paths must be on one drive, the source must be a file not in use,
  // and the target may be missing or a file that is neither read-only nor in use. Hidden and
  // system targets are allowed.
  if (!source || !target || !sim::internal::IsFile(*pc, *source) ||
      sim::internal::IsInUse(*pc, source->key) || source->key == target->key ||
      !sim::internal::OnOneDrive(*pc, *source, *target) ||
      !sim::internal::CanReplaceFile(*pc, *target, platform::kAttrReadOnly)) {
    return false;
  }
  const std::uint32_t attributes = StoredForm(sim::internal::AttributesOf(*pc, *source));
  // Only the target's old room is freed; the source's room moves with the file.
  sim::internal::FreeRoomOf(*pc, *target);
  std::error_code error;
  std::filesystem::rename(source->host, target->host, error);
  if (error) return false;
  // Attributes read before the rename move to the target's key, and the records under the source's
  // old key are forgotten.
  sim::internal::ForgetEntries(*pc, source->key);
  sim::internal::RecordLongNames(*pc, *target);
  pc->attributes[target->key] = attributes;
  return true;
}

std::optional<std::uint64_t> platform::FileSize(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  if (!entry || !sim::internal::IsFile(*pc, *entry)) return std::nullopt;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(entry->host, error);
  return error ? std::nullopt : std::optional<std::uint64_t>(size);
}

bool platform::FileCanBeRead(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  return entry && IsReadableFile(*pc, *entry);
}

bool platform::FileSetAttributes(const std::string& path, std::uint32_t attributes) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  // Missing entries fail, and folders can be set too. Bits outside the settable set are dropped,
  // and setting 0 makes a file read as kAttrNormal.
  if (!entry || sim::internal::AttributesOf(*pc, *entry) == platform::kInvalidAttributes) return false;
  pc->attributes[entry->key] = StoredForm(attributes);
  return true;
}

std::uint32_t platform::FileGetAttributes(const std::string& path) {
  LockedPc pc;
  const auto entry = sim::internal::Resolve(*pc, path);
  // A path that does not resolve reads as missing.
  return entry ? sim::internal::AttributesOf(*pc, *entry) : platform::kInvalidAttributes;
}
