#include "userdata/safe_copy.h"

#include <cstdint>

#include "common/platform/files.h"
#include "common/text/gbk_text.h"
#include "userdata/copy_route.h"
#include "userdata/directory_path.h"
#include "userdata/room_check.h"

namespace {

// The longest path the ANSI calls take: MAX_PATH less its terminating NUL.
constexpr int kMaxPathCharacters = 259;

// The copy's name until it is whole; the second one serves a target that has the first name.
constexpr char kTemporaryName[] = "~lanshi-copy.tmp";
constexpr char kOtherTemporaryName[] = "~lanshi-copy2.tmp";

std::string TemporaryPathFor(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string name = target.substr(folder.size() + 1);
  return folder + "\\" +
         (CompareText(name, kTemporaryName, kIgnoreCase) == 0 ? kOtherTemporaryName : kTemporaryName);
}

bool TooLong(const std::string& path) {
  return CharacterCount(path) > kMaxPathCharacters;
}

// The copy takes its source's attributes, so a read-only one is cleared before it goes.
void DropTemporary(const std::string& temporary) {
  if (!platform::FileExists(temporary)) return;
  platform::FileSetAttributes(temporary, platform::kAttrArchive);
  platform::FileDelete(temporary);
}

// Why a copy that failed did: no room for the source on the target's drive, or else the target
// side refused it.
CopyFailure CopyFailureCause(const std::string& source, const std::string& target) {
  const std::int64_t free_kb = FreeKbOnDriveOf(target);
  const std::uint64_t size = platform::FileSize(source).value_or(0);
  const bool no_room = free_kb >= 0 && static_cast<std::uint64_t>(free_kb) * 1024 < size;
  return no_room ? CopyFailure::kNoRoom : CopyFailure::kUnwritable;
}

// Puts the whole copy in the target's place. A target that cannot be replaced keeps its
// attributes.
bool PutInPlace(const std::string& temporary, const std::string& target) {
  const std::uint32_t attributes = platform::FileGetAttributes(target);
  if (attributes == platform::kInvalidAttributes) return platform::FileReplace(temporary, target);
  if ((attributes & platform::kAttrDirectory) != 0) return false;
  platform::FileSetAttributes(target, platform::kAttrArchive);
  if (platform::FileReplace(temporary, target)) return true;
  platform::FileSetAttributes(target, attributes);
  return false;
}

}  // namespace

std::optional<CopyFailure> CopyFileSafely(const std::string& source, const std::string& target) {
  if (FindText(source, "?") != -1) return CopyFailure::kNameLost;
  const std::string folder = FolderOf(target);
  const std::string temporary = TemporaryPathFor(target);
  if (TooLong(source) || TooLong(target) || TooLong(temporary)) return CopyFailure::kPathTooLong;
  if (!platform::FileCanBeRead(source)) return CopyFailure::kUnreadable;
  if (!platform::FileExists(folder) && CreateDirectoryPath(folder) == kPathFailed)
    return CopyFailure::kUnwritable;
  DropTemporary(temporary);
  if (!platform::FileCopy(source, temporary)) {
    DropTemporary(temporary);
    return CopyFailureCause(source, target);
  }
  if (!PutInPlace(temporary, target)) {
    DropTemporary(temporary);
    return CopyFailure::kUnwritable;
  }
  return std::nullopt;
}
