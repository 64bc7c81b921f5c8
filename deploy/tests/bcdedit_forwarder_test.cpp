// The bcdedit.exe forwarder stays what the program wrote from before the first editor command
// until the last has ended, and a bcdedit.com that appears between two commands stops the rest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "deploy/deploy_sequence.h"
#include "deploy/tests/deploy_test_pc.h"

namespace {

const std::string kForwarder = "C:\\Program Files\\lanshi\\bcdedit.exe";

struct SwapCase {
  const char* name;
  std::function<bool()> swap;  // true when the forwarder could be changed
};

class ForwarderSwap : public DeployTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(ForwarderSwap, FailsBetweenAnyTwoCommands) {
  std::vector<bool> swapped;
  sim::OnProgramRun([&](const sim::ProgramRun&) { swapped.push_back(GetParam().swap()); });
  DeployAndReboot();
  EXPECT_EQ(swapped, std::vector<bool>(6, false));
  EXPECT_EQ(FileOnPc(kForwarder), FixtureBytes("bcdedit.exe"));
  EXPECT_EQ(sim::RestartRequests(), 1);
  EXPECT_TRUE(platform::FileDelete(kForwarder)) << "released once the last command has ended";
}

const SwapCase kSwaps[] = {
    {"Overwritten", [] { return platform::FileWriteBytes(kForwarder, "another program"); }},
    {"Deleted", [] { return platform::FileDelete(kForwarder); }},
    {"ReplacedByACopy",
     [] {
       return platform::FileCopy("C:\\Windows\\system32\\cmd.exe", kForwarder, platform::kReplaceExisting);
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, ForwarderSwap, ::testing::ValuesIn(kSwaps), RowName());

class ForwarderShadow : public DeployTest {};

// The rest of the commands is not run, and the entry the first command made is deleted through
// the held forwarder itself: "cmd /c bcdedit" would start the planted file.
TEST_F(ForwarderShadow, ComPlantedAfterTheSecondCommandStopsTheRestWithoutARestart) {
  sim::OnProgramRun([](const sim::ProgramRun&) {
    if (sim::ProgramRuns().size() == 2) sim::PutFile("C:\\Program Files\\lanshi\\bcdedit.com", "planted");
  });
  DeployAndReboot();
  const std::vector<sim::ProgramRun> runs = sim::ProgramRuns();
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[2].application, "C:\\Program Files\\lanshi\\bcdedit.exe");
  EXPECT_EQ(runs[2].command_line, "bcdedit.exe /delete {ffffffff-8d96-11de-8e71-ffffffffffff}");
  EXPECT_EQ(sim::RestartRequests(), 0);
  EXPECT_EQ(MessageBoxTexts().size(), 1u);
}

}  // namespace
