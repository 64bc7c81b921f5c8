// The fresh simulated PC and ResetPc.
#include "common/platform/files.h"
#include "common/platform/sim/sim_drives.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_paths.h"
#include "common/platform/sim/sim_processes.h"
#include "common/platform/sim/sim_state.h"
#include "common/platform/system.h"

namespace sim::internal {
namespace {

// Free space in KB for the fresh drive C:: 50 × 1024 × 1024 KB, which is 50 GiB.
constexpr std::int64_t kFreshFreeKb = 50LL * 1024 * 1024;
// Ends in a backslash, so each special folder's name is appended directly to it.
constexpr char kUserFolder[] = "C:\\Documents and Settings\\user\\";

// Creates the host folders for the path; a path that Resolve gives no entry for is skipped without
// notice.
void PutFolderIn(PcState& pc, const std::string& windows_path) {
  if (const auto entry = Resolve(pc, windows_path)) StoreFolders(entry->host);
}

// Stores a zero-byte archive file at the path, or does nothing when the path does not resolve.
void PutEmptyFileIn(PcState& pc, const std::string& windows_path) {
  if (const auto entry = Resolve(pc, windows_path)) StoreFile(pc, *entry, "", platform::kAttrArchive);
}

}  // namespace

// ClearPc runs first, so nothing from an earlier PC survives. Drive C: is added before any folder
// or file is put in, because those are created only where Resolve finds an entry.
void BuildFreshPc(PcState& pc) {
  ClearPc(pc);
  SystemState& system = pc.system;
  system.version = 0x1DB10106;
  system.wow64 = false;
  system.admin = true;
  system.special_folders = {
      {platform::kFolderMyDocuments, std::string(kUserFolder) + "My Documents\\"},
      {platform::kFolderFavorites, std::string(kUserFolder) + "Favorites\\"},
      {platform::kFolderDesktop, std::string(kUserFolder) + "Desktop\\"},
      {platform::kFolderWindows, "C:\\Windows\\"},
      {platform::kFolderSystem, "C:\\Windows\\system32\\"},
  };
  system.program_directory = "C:\\Program Files\\lanshi";
  system.program_file_name = "LanshiReinstall.exe";
  system.current_folder = "C:\\";
  system.product_name = "Windows 7 Ultimate";
  AddDriveTo(pc, 'C', {platform::DriveType::kFixed, kFreshFreeKb, "NTFS", 0, 1, false});
  // Every special folder is created; the program directory follows so that the executable can then
  // be stored inside it.
  for (const auto& [number, folder] : system.special_folders) PutFolderIn(pc, folder);
  PutFolderIn(pc, system.program_directory);
  // The program's own executable exists as an empty file, so checks that need the file at that
  // path find it.
  PutEmptyFileIn(pc, system.program_directory + "\\" + system.program_file_name);
  PutEmptyFileIn(pc, "C:\\Windows\\system32\\cmd.exe");
  // The program becomes the first process, and its id is kept for CurrentProcessId.
  pc.program_process_id = AddProcessTo(pc, system.program_file_name);
}

}  // namespace sim::internal

namespace sim {

// The whole rebuild happens while one LockedPc is held; NotifyPcChanged is called after
// BuildFreshPc has finished.
void ResetPc() {
  internal::LockedPc pc;
  internal::BuildFreshPc(*pc);
  internal::NotifyPcChanged();
}

}  // namespace sim
