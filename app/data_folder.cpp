/*
 * Picks the data folder in two scans of D: to Z:, in letter order. The first scan returns the
 * first dmrv folder that already exists. Failing that, the second scan creates the folder and its
 * backup subfolder on the first drive with at least 5 GiB free.
 */
#include "app/data_folder.h"

#include <cstdint>

#include "common/platform/files.h"
#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace {

constexpr char kFirstLetter = 'D';
constexpr char kLastLetter = 'Z';
constexpr double kKbPerGib = 1048576.0;
constexpr double kMinimumFreeGib = 5;

std::string FolderOn(char letter) {
  return std::string(1, letter) + ":\\dmrv";
}

bool HasRoomFor(char letter) {
  std::int64_t free_kb = platform::DiskFreeSpace(letter);
  // The free kilobytes are divided by 1048576 and only the integer part is compared, so 5.9 GiB
  // passes and 4.99 GiB fails.
  return IntegerPart(static_cast<double>(free_kb) / kKbPerGib) >= kMinimumFreeGib;
}

}  // namespace

std::string ChooseDataFolder() {
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    if (platform::FileExists(FolderOn(letter))) return FolderOn(letter);
  }
  for (char letter = kFirstLetter; letter <= kLastLetter; ++letter) {
    if (!HasRoomFor(letter)) continue;
    platform::CreateDirectoryLevel(FolderOn(letter));
    platform::CreateDirectoryLevel(FolderOn(letter) + "\\" + Gbk("备份资料"));
    return FolderOn(letter);
  }
  // When neither scan finds a drive, D:\dmrv is returned without being created.
  return FolderOn(kFirstLetter);
}
