/*
 * Builds the table of limit rows and the checks behind them. Each check makes files in the
 * platform's work folder or on its small drive, calls the platform layer and reports whether
 * Windows' behaviour held. The platform hooks stand in for another program's open and for a name
 * the code page cannot hold. Files put on the small drive are deleted again so the next row finds
 * it empty, while files in work are left.
 */
#include "common/platform/win32/tests/limit_checks.h"

#include <cstdint>
#include <optional>

#include "common/platform/files.h"
#include "common/platform/held_file.h"

namespace {

// A folder below work whose path is 215 characters long, short enough for CreateDirectoryA.
std::string DeepFolder(const LimitCheckPlatform& platform) {
  // The path is work, a backslash and 214 - work.size() d's, 215 characters in all;
  // "C:\lanshi-work" (14) gets 200 d's. work may have at most 214 characters.
  const std::string folder = platform.work + "\\" + std::string(214 - platform.work.size(), 'd');
  platform::CreateDirectoryLevel(folder);
  return folder;
}

// A file path in the deep folder that is exactly length characters long.
std::string PathOfLength(const std::string& folder, std::size_t length) {
  // With the 215-character folder, 260 gives 44 f's and 261 gives 45.
  return folder + "\\" + std::string(length - folder.size() - 1, 'f');
}

bool MaxPathHolds(const LimitCheckPlatform& platform) {
  const std::string folder = DeepFolder(platform);
  const std::string longest = PathOfLength(folder, 260);
  const std::string too_long = PathOfLength(folder, 261);
  // The longest path must round-trip its byte, and the next must be refused without leaving a
  // file.
  return platform::FileWriteBytes(longest, "x") && platform::FileReadBytes(longest) == "x" &&
         !platform::FileWriteBytes(too_long, "x") && !platform::FileExists(too_long);
}

bool WritesUseTheFreeSpace(const LimitCheckPlatform& platform) {
  const std::string root = std::string(1, platform.small_drive) + ":\\";
  const std::int64_t before = platform::DiskFreeSpace(platform.small_drive);
  const bool written = platform::FileWriteBytes(root + "quarter.bin", std::string(256 * 1024, 'q'));
  const std::int64_t after = platform::DiskFreeSpace(platform.small_drive);
  platform::FileDelete(root + "quarter.bin");
  // The 262144-byte write must lower the reported free space by 256 to 320, leaving 64 for the
  // file system's own records.
  return written && before - after >= 256 && before - after <= 256 + 64;
}

bool AWriteBeyondTheFreeSpaceFails(const LimitCheckPlatform& platform) {
  const std::string root = std::string(1, platform.small_drive) + ":\\";
  const std::string big = platform.work + "\\big.bin";
  // The 2 MB file in work is the copy source; both the direct write and the copy onto the 1 MB
  // drive must fail.
  platform::FileWriteBytes(big, std::string(2 * 1024 * 1024, 'b'));
  const bool refused = !platform::FileWriteBytes(root + "big.bin", std::string(2 * 1024 * 1024, 'b')) &&
                       !platform::FileCopy(big, root + "copy.bin");
  platform::FileDelete(root + "big.bin");
  platform::FileDelete(root + "copy.bin");
  return refused;
}

bool AFileOpenWithoutSharingCannotBeRead(const LimitCheckPlatform& platform) {
  const std::string file = platform.work + "\\unshared.txt";
  platform::FileWriteBytes(file, "unshared");
  // close runs before the last reads, which check the file is readable again once the other
  // program lets go.
  const std::function<void()> close = platform.open_without_sharing(file);
  const bool refused = !platform::FileReadBytes(file) && !platform::FileCanBeRead(file) &&
                       !platform::FileCopy(file, file + ".copy") && !platform::HoldFile(file);
  close();
  return refused && platform::FileCanBeRead(file) && platform::FileReadBytes(file) == "unshared";
}

bool AHeldFileCanStillBeRead(const LimitCheckPlatform& platform) {
  const std::string file = platform.work + "\\held.txt";
  platform::FileWriteBytes(file, "held");
  const std::optional<platform::HeldFile> held = platform::HoldFile(file);
  const bool readable = held && platform::FileCanBeRead(file) && platform::FileReadBytes(file) == "held";
  // The held handle shares only reading, so a write while it is open must fail.
  const bool unchangeable = !platform::FileWriteBytes(file, "changed");
  // Only a successful hold has a handle; a failed HoldFile has closed its own.
  if (held) platform::ReleaseHeldFile(*held);
  return readable && unchangeable;
}

bool ReplaceTakesTheTargetsPlace(const LimitCheckPlatform& platform) {
  const std::string from = platform.work + "\\new.txt";
  const std::string to = platform.work + "\\old.txt";
  platform::FileWriteBytes(from, "new");
  platform::FileWriteBytes(to, "old");
  const bool replaced =
      platform::FileReplace(from, to) && platform::FileReadBytes(to) == "new" && !platform::FileExists(from);
  // With from gone a second replace must fail, and a folder must have no size.
  return replaced && platform::FileSize(to) == 3u && !platform::FileReplace(from, to) &&
         !platform::FileSize(platform.work).has_value();
}

bool AReplaceStaysOnItsVolume(const LimitCheckPlatform& platform) {
  const std::string from = platform.work + "\\moved.txt";
  // Same name on the small drive, so the two files sit on different volumes.
  const std::string to = std::string(1, platform.small_drive) + ":\\moved.txt";
  platform::FileWriteBytes(from, "moved");
  platform::FileWriteBytes(to, "kept");
  const bool refused = !platform::FileReplace(from, to);
  const bool unchanged = platform::FileReadBytes(from) == "moved" && platform::FileReadBytes(to) == "kept";
  platform::FileDelete(to);
  return refused && unchanged;
}

bool AForeignNameIsListedWithQuestionMarks(const LimitCheckPlatform& platform) {
  const std::string folder = platform.work + "\\foreign";
  platform::CreateDirectoryLevel(folder);
  platform.put_foreign_name(folder, "\xE0\xB8\x81.txt");  // U+0E01, outside GBK
  platform::FindSearch search;
  // The missing character is listed as "?", and that name then does not open the file.
  const std::string name =
      platform::FindFiles(folder + "\\*.*", platform::kNoMask, platform::kFilesOnly, search);
  platform::CloseFind(search);
  return name == "?.txt" && !platform::FileReadBytes(folder + "\\" + name);
}

}  // namespace

const std::vector<LimitCheck>& LimitChecks() {
  // Built once on first call; the third field marks rows that use the small drive and is false
  // when omitted.
  static const std::vector<LimitCheck> kChecks = {
      {"an ANSI path of 260 characters is taken and one of 261 refused", MaxPathHolds},
      {"a write uses up the drive's free space", WritesUseTheFreeSpace, true},
      {"a write or copy beyond the drive's free space fails", AWriteBeyondTheFreeSpaceFails, true},
      {"a file open without sharing can be neither read, copied nor held",
       AFileOpenWithoutSharingCannotBeRead},
      {"a file held with read sharing can still be read but not written", AHeldFileCanStillBeRead},
      {"a replace takes the target's place in one step", ReplaceTakesTheTargetsPlace},
      {"a replace onto another drive is refused and leaves both files", AReplaceStaysOnItsVolume, true},
      {"a name outside the code page is listed with ? and cannot be opened by it",
       AForeignNameIsListedWithQuestionMarks},
  };
  return kChecks;
}
