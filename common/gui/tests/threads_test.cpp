/*
 * Tests workers under the headless virtual clock. Pauses made through WaitPumpingMessages move
 * virtual time forward, and paced workers and the window thread interleave in the same order every
 * run. WaitForWorkers also waits for workers started by other workers. A worker that waits on the
 * clock without pausing is left to run free while idle time passes.
 */
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/platform/sim/sim_pc.h"
#include "common/wait_pumping.h"

namespace {

using ThreadsTest = HeadlessTest;

// Two paced workers and the window thread interleave in one order, run after run.
std::vector<std::string> trace;
// Worker a pauses 40 ms a step and b pauses 60, so a's steps fall at 0, 40 and 80 and b's at 0, 60
// and 120. b's last pause ends at 180, the final time checked below.
void PacedWriter(const char* name) {
  for (int step = 1; step <= 3; ++step) {
    trace.push_back(std::string(name) + std::to_string(step) + "@" + std::to_string(headless::Now()));
    gui::WriteControlProperty("TestMain", "Status", gui::Prop::kCaption, std::string(name));
    WaitPumpingMessages(name[0] == 'a' ? 40 : 60);
  }
}

TEST_F(ThreadsTest, PacedWorkersAndTheWindowThreadInterleaveOnTheVirtualClock) {
  gui::LoadStartupWindow("TestMain");
  trace.clear();
  gui::StartThread([] { PacedWriter("a"); });
  gui::StartThread([] { PacedWriter("b"); });
  // By 100 the latest write is a's third step at 80, so the caption reads a.
  headless::At(100, [] {
    trace.push_back("seen " + gui::ReadTextProperty("TestMain", "Status", gui::Prop::kCaption));
  });
  headless::WaitForWorkers();
  EXPECT_EQ(trace, (std::vector<std::string>{"a1@0", "b1@0", "a2@40", "b2@60", "a3@80", "seen a", "b3@120"}));
  EXPECT_EQ(headless::Now(), 180);
}

std::atomic<int> finished{0};

void Leaf() {
  ++finished;
}
void StartsAnother() {
  gui::StartThread(Leaf);
  ++finished;
}

TEST_F(ThreadsTest, WaitForWorkersAlsoWaitsForWorkersStartedByWorkers) {
  finished = 0;
  gui::StartThread(StartsAnother);
  gui::StartThread(StartsAnother);
  headless::WaitForWorkers();
  // Each of the two workers counts once and starts a Leaf that counts once: 2 + 2 = 4.
  EXPECT_EQ(finished.load(), 4);
}

TEST_F(ThreadsTest, AWorkerStartedBeforeAPauseRunsAtItsStart) {
  gui::LoadStartupWindow("TestMain");
  gui::StartThread([] {
    for (int i = 0; i < 1000; ++i)
      gui::WriteControlProperty("TestMain", "Bar", gui::Prop::kProgress, std::int64_t{i / 10});
  });
  // 10 * 10000 is 10 ms in 100 ns units. The worker started before the pause runs all its writes
  // during it, and the last write gives 999 / 10 = 99.
  gui::PumpMessagesFor(10 * 10000);
  EXPECT_EQ(gui::ReadIntProperty("TestMain", "Bar", gui::Prop::kProgress), 99);
}

// A worker that waits for the clock without pausing holds its turn until it is left to run
// free; idle virtual time then passes for it, so it gets on.
void WaitForTheClockThenClose() {
  std::int64_t until = sim::VirtualNow() + 1000;
  while (sim::VirtualNow() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  gui::UnloadWindow("TestMain");
}

TEST_F(ThreadsTest, AWorkerHoldingItsTurnRunsFreeAndIdleTimePassesForIt) {
  gui::BindEvent("TestMain", "", gui::Event::kCreated,
                 [](const gui::EventArgs&) { gui::StartThread(WaitForTheClockThenClose); });
  // The modal load returns only once the worker has unloaded the window, at least 1000 virtual ms
  // later.
  gui::LoadWindow("TestMain", gui::kModal);
  EXPECT_FALSE(gui::IsWindowLoaded("TestMain"));
  EXPECT_GE(headless::Now(), 1000);
}

}  // namespace
