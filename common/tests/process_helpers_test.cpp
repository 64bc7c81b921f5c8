/*
 * Checks the process helpers on the simulated PC's process table: finding a process id by
 * executable name, with or without exact case, and ending a process by id, with no id meaning the
 * calling process.
 */
#include "common/process_helpers.h"

#include <gtest/gtest.h>

#include <string>

#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"

namespace {

class ProcessHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

// One lookup: the row name, the executable that runs, the name searched for, whether case must
// match, and whether it is found.
struct FindCase {
  const char* name;
  const char* running;
  const char* wanted;
  bool exact;
  bool found;
};

class FindProcessIdByNameTest : public ::testing::TestWithParam<FindCase> {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

// A miss gives 0, so the expected value is the added id only when the row says found.
TEST_P(FindProcessIdByNameTest, MatchesTheExecutableName) {
  std::uint32_t id = sim::AddProcess(GetParam().running);
  int found = FindProcessIdByName(GetParam().wanted, GetParam().exact);
  EXPECT_EQ(found, GetParam().found ? static_cast<int>(id) : 0);
}

// A name without ".exe" never matches; with exact set, "enginehost.EXE" differs from
// "EngineHost.exe".
INSTANTIATE_TEST_SUITE_P(
    Names, FindProcessIdByNameTest,
    ::testing::Values(FindCase{"CaseIgnored", "enginehost.EXE", "EngineHost.exe", false, true},
                      FindCase{"ExactCaseDiffers", "enginehost.EXE", "EngineHost.exe", true, false},
                      FindCase{"ExactSame", "EngineHost.exe", "EngineHost.exe", true, true},
                      FindCase{"WithoutExtension", "EngineHost.exe", "EngineHost", false, false},
                      FindCase{"OtherProgram", "other.exe", "EngineHost.exe", false, false}),
    RowName());

// Both names match without regard to case; the process added first is the one returned.
TEST_F(ProcessHelpersTest, TheFirstOfSeveralProcessesWithTheNameWins) {
  std::uint32_t first = sim::AddProcess("engine.exe");
  sim::AddProcess("ENGINE.exe");
  EXPECT_EQ(FindProcessIdByName("engine.exe"), static_cast<int>(first));
}

// With the process snapshot failing, the lookup gives 0 even though the process runs.
TEST_F(ProcessHelpersTest, NoSnapshotFindsNothing) {
  sim::AddProcess("engine.exe");
  sim::SetSnapshotFails(true);
  EXPECT_EQ(FindProcessIdByName("engine.exe"), 0);
}

TEST_F(ProcessHelpersTest, TerminatingEndsTheProcessWithExitCodeZero) {
  std::uint32_t id = sim::AddProcess("engine.exe");
  EXPECT_TRUE(TerminateProcessById(static_cast<int>(id)));
  EXPECT_FALSE(sim::ProcessRunning(id));
  EXPECT_EQ(sim::ProcessExitCode(id), 0u);
}

// The failed lookup passes an explicit 0, which ends nothing; a second termination of the same id
// fails because the process is gone.
TEST_F(ProcessHelpersTest, IdZeroOrAGoneProcessEndsNothing) {
  std::uint32_t id = sim::AddProcess("engine.exe");
  EXPECT_FALSE(TerminateProcessById(FindProcessIdByName("absent.exe")));
  EXPECT_TRUE(TerminateProcessById(static_cast<int>(id)));
  EXPECT_FALSE(TerminateProcessById(static_cast<int>(id)));
}

// Called with no id, it ends the program's own process with exit code 0.
TEST_F(ProcessHelpersTest, WithoutAnIdTheCallingProcessEnds) {
  EXPECT_EQ(lanshi::GetCurrentProcessId(), static_cast<int>(sim::ProgramProcessId()));
  EXPECT_TRUE(TerminateProcessById());
  EXPECT_FALSE(sim::ProcessRunning(sim::ProgramProcessId()));
  EXPECT_EQ(sim::ProcessExitCode(sim::ProgramProcessId()), 0u);
}

}  // namespace
