// The limit checks that the Windows layer passes under Wine, on the simulated PC.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/platform/drives.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/win32/tests/limit_checks.h"
#include "common/tests/test_rows.h"

namespace {

// Fills the LimitCheckPlatform hooks for the simulated PC. The work folder is on C: and the small
// drive is E:, which the fixture adds. One hook opens a file without sharing and returns a closure
// that undoes it; another writes a file with a UTF-8 name straight into the host folder behind a
// simulated folder.
LimitCheckPlatform SimPlatform() {
  LimitCheckPlatform platform;
  platform.work = "C:\\lanshi-work";
  platform.small_drive = 'E';
  platform.open_without_sharing = [](const std::string& path) -> std::function<void()> {
    sim::SetFileOpenWithoutSharing(path, true);
    return [path] { sim::SetFileOpenWithoutSharing(path, false); };
  };
  platform.put_foreign_name = [](const std::string& folder, const std::string& utf8_name) {
    // Writes on the host side, bypassing the platform calls, so the simulated folder gains a name
    // it never created itself.
    std::ofstream(std::filesystem::path(sim::HostPath(folder)) / utf8_name) << "foreign";
  };
  return platform;
}

class SimLimitChecks : public ::testing::TestWithParam<LimitCheck> {
 protected:
  void SetUp() override {
    sim::ResetPc();
    // E: is added here because SimPlatform names it as small_drive, and the work folder has to
    // exist before any check runs.
    sim::AddDrive('E', platform::DriveType::kFixed, 1024);
    platform::CreateDirectoryLevel("C:\\lanshi-work");
  }
};

TEST_P(SimLimitChecks, HoldsAsOnWindows) {
  // The check's name is streamed into the failure message so that a failing row identifies itself.
  EXPECT_TRUE(GetParam().passes(SimPlatform())) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Rows, SimLimitChecks, ::testing::ValuesIn(LimitChecks()), RowName());

}  // namespace
