// Figures for the user-data copy on the simulated PC: listing a tree of 20,000 files in 2,000
// folders against find(1) on the same host folder, and a whole backup of that tree against its
// pacing of 50 ms per file.
//
// The backup runs on the window thread, so each 50 ms pause takes virtual time and no real
// time: the real time the run takes is then the work alone (listing, displays, folder
// creation, copies). On a real PC the pauses and the work add up, so the whole backup takes
// the virtual time plus the real time measured here.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/drives.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "userdata/copy_instances.h"
#include "userdata/list_files.h"
#include "userdata/user_data_workers.h"

namespace {

constexpr int kTopFolders = 40;
constexpr int kSubFoldersEach = 49;  // 40 + 40 x 49 = 2,000 folders
constexpr int kFilesPerFolder = 10;  // 20,000 files
constexpr int kPauseMs = 50;

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void PutFiles(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (int i = 0; i < kFilesPerFolder; ++i) {
    std::ofstream(folder / ("file" + std::to_string(i) + ".txt")) << "a small user file of the benchmark\n";
  }
}

// The tree under My Documents, written straight into the host folder. Returns its host path.
std::filesystem::path MakeTree() {
  const std::filesystem::path root = sim::HostPath(platform::GetSpecialFolder(platform::kFolderMyDocuments));
  for (int top = 0; top < kTopFolders; ++top) {
    const std::filesystem::path top_folder = root / ("T" + std::to_string(top));
    PutFiles(top_folder);
    for (int sub = 0; sub < kSubFoldersEach; ++sub) PutFiles(top_folder / ("S" + std::to_string(sub)));
  }
  return root;
}

template <typename Run>
double BestOfThree(Run run) {
  double best = 1e9;
  for (int i = 0; i < 3; ++i) {
    const Clock::time_point start = Clock::now();
    run();
    best = std::min(best, SecondsSince(start));
  }
  return best;
}

void BenchListing(const std::filesystem::path& host_root) {
  std::size_t listed = 0;
  const double ours = BestOfThree([&] {
    std::vector<std::string> files;
    ListFilesRecursive(platform::GetSpecialFolder(platform::kFolderMyDocuments), files);
    listed = files.size();
  });
  const std::string find = "find '" + host_root.string() + "' -type f > /dev/null";
  const double theirs = BestOfThree([&] {
    if (std::system(find.c_str()) != 0) std::fprintf(stderr, "find failed\n");
  });
  std::printf("listing: %zu files  ListFilesRecursive %.1f ms  find %.1f ms  ratio %.2f\n", listed,
              ours * 1000, theirs * 1000, ours / theirs);
}

void BenchBackup(std::size_t files) {
  headless::Reset();
  InitGlobals();
  State().data_dir = "D:\\dmrv";
  const CopyInstance& backup = DataBackupCopy();
  gui::LoadWindow(backup.window, gui::kModeless);
  gui::WriteControlProperty(backup.window, backup.boxes[0], gui::Prop::kChecked, std::int64_t{1});
  const Clock::time_point start = Clock::now();
  BackupUserData();
  const double work_s = SecondsSince(start);
  const double paused_s = static_cast<double>(headless::Now()) / 1000.0;
  const double pacing_s = static_cast<double>(files) * kPauseMs / 1000.0;
  std::printf(
      "backup: %zu files  pacing %.1f s  pauses (virtual) %.1f s  work (real) %.2f s  "
      "whole run %.2f s = pacing +%.2f%%\n",
      files, pacing_s, paused_s, work_s, paused_s + work_s, (paused_s + work_s - pacing_s) / pacing_s * 100);
}

}  // namespace

int main() {
  sim::ResetPc();
  sim::AddDrive('D', platform::DriveType::kFixed, 100 * 1024 * 1024);
  const std::filesystem::path root = MakeTree();
  BenchListing(root);
  BenchBackup(static_cast<std::size_t>(kTopFolders) * (kSubFoldersEach + 1) * kFilesPerFolder);
  return 0;
}
