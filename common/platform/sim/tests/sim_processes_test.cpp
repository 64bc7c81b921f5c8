/*
 * Tests the simulated process table and program runs, each on a freshly reset PC. A fresh PC lists
 * only the program's own process, sim::AddProcess adds entries after it, and
 * OpenAndTerminateProcess ends one entry and records its exit code. RunProgramHidden records each
 * run in sim::ProgramRuns. Callbacks set with sim::OnProgramStart decide whether a start is
 * allowed, and callbacks set with sim::OnProgramRun act while the started process is listed. Table
 * rows check which application paths and working folders let a run start.
 */
#include <gtest/gtest.h>

#include "common/platform/clock.h"
#include "common/platform/files.h"
#include "common/platform/processes.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"

namespace {

class SimProcesses : public testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

// Lists executable names in snapshot order; a failed snapshot is reported as a test failure
// through EXPECT_TRUE.
std::vector<std::string> SnapshotNames() {
  std::vector<platform::ProcessEntry> entries;
  EXPECT_TRUE(platform::SnapshotProcesses(entries));
  std::vector<std::string> names;
  for (const platform::ProcessEntry& entry : entries) names.push_back(entry.exe_file);
  return names;
}

TEST_F(SimProcesses, TheProgramRunsAloneOnAFreshPc) {
  std::vector<platform::ProcessEntry> entries;
  ASSERT_TRUE(platform::SnapshotProcesses(entries));
  // Exactly one entry, the program itself, carrying the id the platform reports for the current
  // process.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].exe_file, "LanshiReinstall.exe");
  EXPECT_EQ(entries[0].process_id, platform::CurrentProcessId());
  EXPECT_EQ(sim::ProgramProcessId(), platform::CurrentProcessId());
}

TEST_F(SimProcesses, TerminatingEndsAProcessOnce) {
  const std::uint32_t host = sim::AddProcess("EngineHost.exe");
  // Added processes follow the program in snapshot order.
  EXPECT_EQ(SnapshotNames(), (std::vector<std::string>{"LanshiReinstall.exe", "EngineHost.exe"}));
  // Id 0 and an id never handed out are refused. The first terminate succeeds with code 7, and a
  // second terminate on the same id fails.
  EXPECT_FALSE(platform::OpenAndTerminateProcess(0, 0));
  EXPECT_FALSE(platform::OpenAndTerminateProcess(host + 1, 0));
  EXPECT_TRUE(platform::OpenAndTerminateProcess(host, 7));
  EXPECT_FALSE(sim::ProcessRunning(host));
  EXPECT_EQ(sim::ProcessExitCode(host), 7u);
  EXPECT_FALSE(platform::OpenAndTerminateProcess(host, 0));
  EXPECT_EQ(SnapshotNames(), (std::vector<std::string>{"LanshiReinstall.exe"}));
}

TEST_F(SimProcesses, SnapshotCanFail) {
  // With failure switched on, the snapshot call must report false.
  sim::SetSnapshotFails(true);
  std::vector<platform::ProcessEntry> entries;
  EXPECT_FALSE(platform::SnapshotProcesses(entries));
}

TEST_F(SimProcesses, RunProgramHiddenRecordsAndPlaysTheProgram) {
  // Moves the simulated clock to 1500 ms so that the recorded at_ms can be checked against it.
  sim::AdvanceClock(1500);
  std::vector<std::string> running_meanwhile;
  // Runs while the started process exists, so its snapshot sees cmd.exe, the file name of the
  // application path. The file it writes shows the callback can use the platform.
  sim::OnProgramRun([&](const sim::ProgramRun& run) {
    running_meanwhile = SnapshotNames();
    platform::FileWriteBytes("C:\\ran.txt", run.command_line);
  });
  ASSERT_TRUE(platform::RunProgramHidden("C:\\Windows\\system32\\cmd.exe", "cmd /c bcdedit /timeout 5",
                                         "C:\\Program Files\\lanshi"));
  ASSERT_EQ(sim::ProgramRuns().size(), 1u);
  EXPECT_EQ(sim::ProgramRuns()[0].application, "C:\\Windows\\system32\\cmd.exe");
  EXPECT_EQ(sim::ProgramRuns()[0].command_line, "cmd /c bcdedit /timeout 5");
  EXPECT_EQ(sim::ProgramRuns()[0].folder, "C:\\Program Files\\lanshi");
  EXPECT_EQ(sim::ProgramRuns()[0].at_ms, 1500);
  EXPECT_EQ(running_meanwhile, (std::vector<std::string>{"LanshiReinstall.exe", "cmd.exe"}));
  // Once RunProgramHidden has returned, the cmd.exe entry is gone again.
  EXPECT_EQ(SnapshotNames(), (std::vector<std::string>{"LanshiReinstall.exe"}));
  EXPECT_EQ(sim::GetFile("C:\\ran.txt"), "cmd /c bcdedit /timeout 5");
}

// started says whether RunProgramHidden must return a value and record exactly one run; an empty
// folder counts as accepted.
struct HiddenRunCase {
  const char* name;
  const char* application;
  const char* folder;
  bool started;
};

class SimHiddenRun : public SimProcesses, public ::testing::WithParamInterface<HiddenRunCase> {};

TEST_P(SimHiddenRun, StartsOnlyTheNamedFileInAnExistingFolder) {
  // A cmd.exe outside system32 and a name with a blank exist on the PC, yet the bare name
  // "cmd.exe" still fails.
  sim::PutFile("C:\\Program Files\\lanshi\\cmd.exe", "");
  sim::PutFile("C:\\tools\\my tool.exe", "");
  const HiddenRunCase& c = GetParam();
  EXPECT_EQ(platform::RunProgramHidden(c.application, "cmd /c dir", c.folder).has_value(), c.started);
  EXPECT_EQ(sim::ProgramRuns().size(), c.started ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, SimHiddenRun,
    ::testing::Values(HiddenRunCase{"FullPath", "C:\\Windows\\system32\\cmd.exe", "C:\\Windows", true},
                      HiddenRunCase{"BlanksInThePath", "C:\\tools\\my tool.exe", "", true},
                      HiddenRunCase{"OtherCase", "C:\\WINDOWS\\SYSTEM32\\CMD.EXE", "C:\\", true},
                      // no ".exe" is added
                      HiddenRunCase{"NoExtension", "C:\\Windows\\system32\\cmd", "C:\\", false},
                      // nothing is looked for
                      HiddenRunCase{"BareName", "cmd.exe", "C:\\", false},
                      HiddenRunCase{"MissingFile", "C:\\Windows\\system32\\nothing.exe", "C:\\", false},
                      HiddenRunCase{"MissingFolder", "C:\\Windows\\system32\\cmd.exe", "C:\\no such folder",
                                    false}),
    RowName());

TEST_F(SimProcesses, RunProgramHiddenGivesTheExitCodeOrNothingForARefusedStart) {
  // The start callback refuses one command line, so that run returns nullopt and is not recorded.
  // The run callback ends "exit 7" with code 7, which is returned, while a run left alone returns
  // 0.
  sim::OnProgramStart([](const sim::ProgramRun& run) { return run.command_line != "cmd /c refused"; });
  sim::OnProgramRun([](const sim::ProgramRun& run) {
    if (run.command_line == "cmd /c exit 7") platform::OpenAndTerminateProcess(run.process_id, 7);
  });
  const std::string cmd = "C:\\Windows\\system32\\cmd.exe";
  EXPECT_EQ(platform::RunProgramHidden(cmd, "cmd /c exit 7", "C:\\"), 7u);
  EXPECT_EQ(platform::RunProgramHidden(cmd, "cmd /c dir", "C:\\"), 0u);
  EXPECT_EQ(platform::RunProgramHidden(cmd, "cmd /c refused", "C:\\"), std::nullopt);
  ASSERT_EQ(sim::ProgramRuns().size(), 2u);
  EXPECT_EQ(sim::ProcessExitCode(sim::ProgramRuns()[0].process_id), 7u);
  // Every started process is gone afterwards, whether it was ended with a code or left alone.
  EXPECT_EQ(SnapshotNames(), (std::vector<std::string>{"LanshiReinstall.exe"}));
}

}  // namespace
