#include <atomic>
#include <chrono>
#include <string>

#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/sim/sim_pc.h"

namespace {

using ThreadsTest = HeadlessTest;

constexpr int kWrites = 2000;

void WriteProgress() {
  for (int i = 1; i <= kWrites; ++i) {
    WriteControlProperty("TestMain", "Bar", Prop::kProgress, std::int64_t{i % 101});
    WriteControlProperty("TestMain", "Status", Prop::kCaption,
                         std::string(static_cast<std::size_t>(i % 7), 'x'));
  }
  WriteControlProperty("TestMain", "Bar", Prop::kProgress, std::int64_t{100});
}

TEST_F(ThreadsTest, WorkersWriteControlsWhileTheWindowThreadReadsThem) {
  LoadStartupWindow("TestMain");
  StartThread(WriteProgress);
  StartThread(WriteProgress);
  for (int i = 0; i < kWrites; ++i) {
    std::int64_t progress = ReadIntProperty("TestMain", "Bar", Prop::kProgress);
    ASSERT_TRUE(progress >= 0 && progress <= 100);
    ASSERT_LE(ReadTextProperty("TestMain", "Status", Prop::kCaption).size(), 6u);
  }
  headless::WaitForWorkers();
  EXPECT_EQ(ReadIntProperty("TestMain", "Bar", Prop::kProgress), 100);
}

std::atomic<int> finished{0};

void Leaf() {
  ++finished;
}
void StartsAnother() {
  StartThread(Leaf);
  ++finished;
}

TEST_F(ThreadsTest, WaitForWorkersAlsoWaitsForWorkersStartedByWorkers) {
  finished = 0;
  StartThread(StartsAnother);
  StartThread(StartsAnother);
  headless::WaitForWorkers();
  EXPECT_EQ(finished.load(), 4);
}

TEST_F(ThreadsTest, PauseLetsRunningWorkersFinishFirst) {
  LoadStartupWindow("TestMain");
  StartThread([] {
    for (int i = 0; i < 1000; ++i)
      WriteControlProperty("TestMain", "Bar", Prop::kProgress, std::int64_t{i / 10});
  });
  PumpMessagesFor(10 * 10000);
  EXPECT_EQ(ReadIntProperty("TestMain", "Bar", Prop::kProgress), 99);
}

void WaitForTheClockThenClose() {
  std::int64_t until = sim::VirtualNow() + 1000;
  while (sim::VirtualNow() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  UnloadWindow("TestMain");
}

TEST_F(ThreadsTest, IdleTimePassesForAWorkerWaitingOnTheClock) {
  BindEvent("TestMain", "", Event::kCreated, [](const EventArgs&) { StartThread(WaitForTheClockThenClose); });
  LoadWindow("TestMain", true);
  EXPECT_FALSE(IsWindowLoaded("TestMain"));
  EXPECT_GE(headless::Now(), 1000);
}

}  // namespace
