#include "common/platform/win32/tests/limit_checks.h"

#include <cstdint>
#include <optional>

#include "common/platform/files.h"
#include "common/platform/held_file.h"

namespace {

// A folder below work whose path is 215 characters long, short enough for CreateDirectoryA.
std::string DeepFolder(const LimitCheckPlatform& platform) {
  const std::string folder = platform.work + "\\" + std::string(214 - platform.work.size(), 'd');
  CreateDirectoryLevel(folder);
  return folder;
}

// A file path in the deep folder that is exactly length characters long.
std::string PathOfLength(const std::string& folder, std::size_t length) {
  return folder + "\\" + std::string(length - folder.size() - 1, 'f');
}

bool MaxPathHolds(const LimitCheckPlatform& platform) {
  const std::string folder = DeepFolder(platform);
  const std::string longest = PathOfLength(folder, 260);
  const std::string too_long = PathOfLength(folder, 261);
  return FileWriteBytes(longest, "x") && FileReadBytes(longest) == "x" && !FileWriteBytes(too_long, "x") &&
         !FileExists(too_long);
}

bool WritesUseTheFreeSpace(const LimitCheckPlatform& platform) {
  const std::string root = std::string(1, platform.small_drive) + ":\\";
  const std::int64_t before = DiskFreeSpace(platform.small_drive);
  const bool written = FileWriteBytes(root + "quarter.bin", std::string(256 * 1024, 'q'));
  const std::int64_t after = DiskFreeSpace(platform.small_drive);
  FileDelete(root + "quarter.bin");
  return written && before - after >= 256 && before - after <= 256 + 64;
}

bool AWriteBeyondTheFreeSpaceFails(const LimitCheckPlatform& platform) {
  const std::string root = std::string(1, platform.small_drive) + ":\\";
  const std::string big = platform.work + "\\big.bin";
  FileWriteBytes(big, std::string(2 * 1024 * 1024, 'b'));
  const bool refused = !FileWriteBytes(root + "big.bin", std::string(2 * 1024 * 1024, 'b')) &&
                       !FileCopy(big, root + "copy.bin");
  FileDelete(root + "big.bin");
  FileDelete(root + "copy.bin");
  return refused;
}

bool AFileOpenWithoutSharingCannotBeRead(const LimitCheckPlatform& platform) {
  const std::string file = platform.work + "\\unshared.txt";
  FileWriteBytes(file, "unshared");
  const std::function<void()> close = platform.open_without_sharing(file);
  const bool refused =
      !FileReadBytes(file) && !FileCanBeRead(file) && !FileCopy(file, file + ".copy") && !HoldFile(file);
  close();
  return refused && FileCanBeRead(file) && FileReadBytes(file) == "unshared";
}

bool AHeldFileCanStillBeRead(const LimitCheckPlatform& platform) {
  const std::string file = platform.work + "\\held.txt";
  FileWriteBytes(file, "held");
  const std::optional<HeldFile> held = HoldFile(file);
  const bool readable = held && FileCanBeRead(file) && FileReadBytes(file) == "held";
  const bool unchangeable = !FileWriteBytes(file, "changed");
  if (held) ReleaseHeldFile(*held);
  return readable && unchangeable;
}

bool ReplaceTakesTheTargetsPlace(const LimitCheckPlatform& platform) {
  const std::string from = platform.work + "\\new.txt";
  const std::string to = platform.work + "\\old.txt";
  FileWriteBytes(from, "new");
  FileWriteBytes(to, "old");
  const bool replaced = FileReplace(from, to) && FileReadBytes(to) == "new" && !FileExists(from);
  return replaced && FileSize(to) == 3u && !FileReplace(from, to) && !FileSize(platform.work).has_value();
}

bool AForeignNameIsListedWithQuestionMarks(const LimitCheckPlatform& platform) {
  const std::string folder = platform.work + "\\foreign";
  CreateDirectoryLevel(folder);
  platform.put_foreign_name(folder, "\xE0\xB8\x81.txt");  // U+0E01, outside GBK
  FindSearch search;
  const std::string name = FindFiles(folder + "\\*.*", kNoMask, kFilesOnly, search);
  CloseFind(search);
  return name == "?.txt" && !FileReadBytes(folder + "\\" + name);
}

}  // namespace

const std::vector<LimitCheck>& LimitChecks() {
  static const std::vector<LimitCheck> kChecks = {
      {"an ANSI path of 260 characters is taken and one of 261 refused", MaxPathHolds},
      {"a write uses up the drive's free space", WritesUseTheFreeSpace, true},
      {"a write or copy beyond the drive's free space fails", AWriteBeyondTheFreeSpaceFails, true},
      {"a file open without sharing can be neither read, copied nor held",
       AFileOpenWithoutSharingCannotBeRead},
      {"a file held with read sharing can still be read but not written", AHeldFileCanStillBeRead},
      {"a replace takes the target's place in one step", ReplaceTakesTheTargetsPlace},
      {"a name outside the code page is listed with ? and cannot be opened by it",
       AForeignNameIsListedWithQuestionMarks},
  };
  return kChecks;
}
