#include <cstdint>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/wait_pumping.h"

namespace {

using VirtualTimeTest = HeadlessTest;

constexpr std::int64_t kMs = 10000;  // 100 ns units per ms

TEST_F(VirtualTimeTest, ClickInsidePauseRunsAndPauseKeepsItsLength) {
  LoadStartupWindow("TestMain");
  std::int64_t clicked_at = -1;
  BindEvent("TestMain", "Go", Event::kClicked, [&](const EventArgs&) { clicked_at = headless::Now(); });
  headless::At(50, [] { headless::Click("TestMain", "Go"); });
  PumpMessagesFor(200 * kMs);
  EXPECT_EQ(clicked_at, 50);
  EXPECT_EQ(headless::Now(), 200);
}

TEST_F(VirtualTimeTest, ZeroPauseDispatchesWhatIsDueWithoutTakingTime) {
  LoadStartupWindow("TestMain");
  std::vector<int> ran;
  headless::At(0, [&] { ran.push_back(0); });
  headless::At(1, [&] { ran.push_back(1); });
  WaitPumpingMessages(0);
  EXPECT_EQ(ran, std::vector<int>{0});
  EXPECT_EQ(headless::Now(), 0);
}

TEST_F(VirtualTimeTest, TimerTicksFromItsStartWhileAPauseRuns) {
  LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  BindEvent("TestMain", "Ticker", Event::kTimerTick,
            [&](const EventArgs&) { ticks.push_back(headless::Now()); });
  headless::RunFor(30);
  WriteControlProperty("TestMain", "Ticker", Prop::kTimerPeriod, std::int64_t{100});
  PumpMessagesFor(350 * kMs);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{130, 230, 330}));
  WriteControlProperty("TestMain", "Ticker", Prop::kTimerPeriod, kTimerStopped);
  headless::RunFor(1000);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(VirtualTimeTest, NestedPauseRunsLaterEventsAndOuterPauseEndsAfterIt) {
  LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  BindEvent("TestMain", "Ticker", Event::kTimerTick, [&](const EventArgs&) {
    ticks.push_back(headless::Now());
    if (ticks.size() == 1) WaitPumpingMessages(250);
  });
  WriteControlProperty("TestMain", "Ticker", Prop::kTimerPeriod, std::int64_t{100});
  WaitPumpingMessages(300);
  // The first tick pauses from 100 to 350; the ticks at 200 and 300 run inside that pause.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
  EXPECT_EQ(headless::Now(), 350);
}

TEST_F(VirtualTimeTest, TimerOfALayoutStartsWithItsWindowAndStopsWithIt) {
  LoadStartupWindow("TestMain");
  int ticks = 0;
  BindEvent("TestDialog", "Clock", Event::kTimerTick, [&](const EventArgs&) { ++ticks; });
  headless::RunFor(40);
  LoadWindow("TestDialog", kModeless);
  headless::RunFor(260);  // ticks at 140 and 240
  UnloadWindow("TestDialog");
  headless::RunFor(1000);
  EXPECT_EQ(ticks, 2);
}

TEST_F(VirtualTimeTest, PauseOnAWorkerIsRecordedAndTakesVirtualTime) {
  LoadStartupWindow("TestMain");
  StartThread([] { WaitPumpingMessages(50); });
  headless::WaitForWorkers();
  EXPECT_EQ(headless::WorkerPauses(), std::vector<std::int64_t>{50});
  EXPECT_EQ(headless::Now(), 50);
}

TEST_F(VirtualTimeTest, TicksThatFallDueWhileTheWindowThreadIsBusyComeAsOneOnTheTimersBeat) {
  LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  BindEvent("TestMain", "Ticker", Event::kTimerTick,
            [&](const EventArgs&) { ticks.push_back(headless::Now()); });
  WriteControlProperty("TestMain", "Ticker", Prop::kTimerPeriod, std::int64_t{100});
  headless::Busy(350);
  headless::RunFor(160);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{350, 400, 500}));
}

TEST_F(VirtualTimeTest, ActionsAtTheSameTimeRunInTheOrderScheduled) {
  std::vector<int> order;
  headless::At(10, [&] { order.push_back(1); });
  headless::At(5, [&] { order.push_back(0); });
  headless::At(10, [&] { order.push_back(2); });
  headless::RunFor(10);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
