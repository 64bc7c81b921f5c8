// The program's end while workers that are never waited for still read the state block. Run
// under ASan and ThreadSanitizer: a value released in place while the worker reads it is a
// use after free or a data race there.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/program_entry.h"
#include "app/state/program_state.h"
#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/text/encoding.h"
#include "engine_binding/download_engine.h"

namespace {

// Longer than a text keeps inside itself, so releasing it frees memory.
std::string LongName(const char* what) {
  return Gbk("C:\\Documents and Settings\\用户\\我的文档\\") + what + ".txt";
}

std::vector<SharedTexts*> Lists(ProgramState& state) {
  return {&state.image_keys, &state.fixed_drives, &state.page_backup_files, &state.backup_files,
          &state.restore_files};
}

// Reads the block as the copy workers, the catalogue loader and the label fillers do: the
// fixed values in place, each list through the snapshot it took when it started. It keeps
// reading until it is told to stop and notes whether anything it read ever changed.
class ReadingWorker {
 public:
  ReadingWorker() : thread_([this] { Run(); }) {}
  ~ReadingWorker() { Stop(); }

  void WaitForMoreRounds(int rounds) {
    const int target = rounds_.load(std::memory_order_relaxed) + rounds;
    while (rounds_.load(std::memory_order_relaxed) < target) std::this_thread::yield();
  }
  // True when every round read the same values.
  bool Stop() {
    stop_.store(true, std::memory_order_relaxed);
    if (thread_.joinable()) thread_.join();
    return !changed_;
  }

 private:
  void Run() {
    ProgramState& state = State();
    std::vector<SharedTexts::Snapshot> snapshots;
    for (SharedTexts* list : Lists(state)) snapshots.push_back(list->Read());
    std::vector<const std::string*> held;
    for (const SharedTexts::Snapshot& snapshot : snapshots) held.push_back(&snapshot->at(0));
    const std::string first = ReadAll(state, held);
    while (!stop_.load(std::memory_order_relaxed)) {
      if (ReadAll(state, held) != first) changed_ = true;
      rounds_.fetch_add(1, std::memory_order_relaxed);
    }
  }

  static std::string ReadAll(const ProgramState& state, const std::vector<const std::string*>& held) {
    std::string all = state.data_dir + state.site_url + state.product_name + state.app_version +
                      state.system_info->os_name + state.row_icons->Picture(1) +
                      std::to_string(state.busy_state.load());
    state.engine->Copy();
    for (const std::string* text : held) all += *text;
    return all;
  }

  std::atomic<bool> stop_{false};
  std::atomic<int> rounds_{0};
  bool changed_ = false;
  std::thread thread_;
};

class ProgramEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    headless::Reset();
    sim::AddDrive('D', platform::DriveType::kFixed, 10 * 1048576);
    ProgramEntry();
    headless::WaitForWorkers();
    State().image_keys.Replace({"win7_64_ultimate_sp1_2026"});
    State().fixed_drives.Replace({"C:"});
    State().page_backup_files.Replace({LongName("page")});
    State().backup_files.Replace({LongName("backup")});
    State().restore_files.Replace({LongName("restore")});
  }
  void TearDown() override {
    headless::WaitForWorkers();
    gui::RunExitRoutines();
  }

  static void EndTheProgram() {
    EXPECT_FALSE(headless::RunProgramStep([] { gui::EndProgram(0); }));
    EXPECT_EQ(headless::ExitCode(), 0);
  }
};

TEST_F(ProgramEndTest, AWorkerReadsEverySharedValueUnchangedWhileTheProgramEnds) {
  ReadingWorker worker;
  worker.WaitForMoreRounds(50);
  EndTheProgram();
  EXPECT_FALSE(GlobalsExist());
  worker.WaitForMoreRounds(50);
  EXPECT_TRUE(worker.Stop());
}

TEST_F(ProgramEndTest, TheEndReleasesTheBlocksListsWhileASnapshotKeepsItsOwn) {
  const SharedTexts::Snapshot held = State().backup_files.Read();
  EndTheProgram();
  for (SharedTexts* list : Lists(State())) EXPECT_TRUE(list->Read()->empty());
  ASSERT_EQ(held->size(), 1u);
  EXPECT_EQ(held->front(), LongName("backup"));
}

TEST_F(ProgramEndTest, ReplacingAListLeavesTheSnapshotsTakenBeforeUnchanged) {
  const SharedTexts::Snapshot before = State().image_keys.Read();
  State().image_keys.Replace({"xp_sp3", "win10_22h2"});
  EXPECT_EQ(*before, SharedTexts::List{"win7_64_ultimate_sp1_2026"});
  EXPECT_EQ(State().image_keys.Read()->size(), 2u);
}

TEST_F(ProgramEndTest, ANewRunGetsAFreshBlockWhileTheOldOneStaysReadable) {
  const ProgramState& old_run = State();
  EndTheProgram();
  headless::Reset();
  ProgramEntry();
  EXPECT_NE(&State(), &old_run);
  EXPECT_EQ(old_run.data_dir, "D:\\dmrv");
  EXPECT_TRUE(State().backup_files.Read()->empty());
}

}  // namespace
