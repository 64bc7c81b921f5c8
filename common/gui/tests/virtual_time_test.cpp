/*
 * Tests the headless virtual clock. At schedules actions by ms since the reset, and pauses and
 * RunFor move time forward while dispatching what falls due. Timers tick on their own beat, and a
 * pause started inside a handler runs later events within it. A pause ends at its own length,
 * however many events it dispatched.
 */
#include <cstdint>
#include <vector>

#include "common/gui/runtime.h"
#include "common/gui/tests/headless_fixture.h"
#include "common/wait_pumping.h"

namespace {

using VirtualTimeTest = HeadlessTest;

constexpr std::int64_t kMs = 10000;  // 100 ns units per ms

TEST_F(VirtualTimeTest, ClickInsidePauseRunsAndPauseKeepsItsLength) {
  gui::LoadStartupWindow("TestMain");
  std::int64_t clicked_at = -1;
  gui::BindEvent("TestMain", "Go", gui::Event::kClicked,
                 [&](const gui::EventArgs&) { clicked_at = headless::Now(); });
  headless::At(50, [] { headless::Click("TestMain", "Go"); });
  // The pause dispatches the click at 50 but still ends at 200.
  gui::PumpMessagesFor(200 * kMs);
  EXPECT_EQ(clicked_at, 50);
  EXPECT_EQ(headless::Now(), 200);
}

TEST_F(VirtualTimeTest, ZeroPauseDispatchesWhatIsDueWithoutTakingTime) {
  gui::LoadStartupWindow("TestMain");
  std::vector<int> ran;
  headless::At(0, [&] { ran.push_back(0); });
  headless::At(1, [&] { ran.push_back(1); });
  // A zero pause runs only what is due at 0; the action at 1 stays queued and no time passes.
  WaitPumpingMessages(0);
  EXPECT_EQ(ran, std::vector<int>{0});
  EXPECT_EQ(headless::Now(), 0);
}

TEST_F(VirtualTimeTest, TimerTicksFromItsStartWhileAPauseRuns) {
  gui::LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  gui::BindEvent("TestMain", "Ticker", gui::Event::kTimerTick,
                 [&](const gui::EventArgs&) { ticks.push_back(headless::Now()); });
  headless::RunFor(30);
  // The timer starts at 30 with period 100, so it ticks at 130, 230 and 330. The 350 ms pause ends
  // at 380, before the next tick at 430.
  gui::WriteControlProperty("TestMain", "Ticker", gui::Prop::kTimerPeriod, std::int64_t{100});
  gui::PumpMessagesFor(350 * kMs);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{130, 230, 330}));
  // Once stopped, 1000 more ms bring no tick.
  gui::WriteControlProperty("TestMain", "Ticker", gui::Prop::kTimerPeriod, gui::kTimerStopped);
  headless::RunFor(1000);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(VirtualTimeTest, NestedPauseRunsLaterEventsAndOuterPauseEndsAfterIt) {
  gui::LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  gui::BindEvent("TestMain", "Ticker", gui::Event::kTimerTick, [&](const gui::EventArgs&) {
    ticks.push_back(headless::Now());
    // Only the first tick pauses. Its 250 ms pause from 100 ends at 350, past the outer pause's
    // end at 300, so the clock finishes at 350.
    if (ticks.size() == 1) WaitPumpingMessages(250);
  });
  gui::WriteControlProperty("TestMain", "Ticker", gui::Prop::kTimerPeriod, std::int64_t{100});
  WaitPumpingMessages(300);
  // The first tick pauses from 100 to 350; the ticks at 200 and 300 run inside that pause.
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{100, 200, 300}));
  EXPECT_EQ(headless::Now(), 350);
}

TEST_F(VirtualTimeTest, TimerOfALayoutStartsWithItsWindowAndStopsWithIt) {
  gui::LoadStartupWindow("TestMain");
  int ticks = 0;
  gui::BindEvent("TestDialog", "Clock", gui::Event::kTimerTick, [&](const gui::EventArgs&) { ++ticks; });
  headless::RunFor(40);
  gui::LoadWindow("TestDialog", gui::kModeless);
  headless::RunFor(260);  // ticks at 140 and 240
  // Unloading the dialog stops its layout timer, so the next 1000 ms add no tick.
  gui::UnloadWindow("TestDialog");
  headless::RunFor(1000);
  EXPECT_EQ(ticks, 2);
}

TEST_F(VirtualTimeTest, PauseOnAWorkerIsRecordedAndTakesVirtualTime) {
  gui::LoadStartupWindow("TestMain");
  gui::StartThread([] { WaitPumpingMessages(50); });
  headless::WaitForWorkers();
  // The worker's pause is recorded and moves the shared clock to 50.
  EXPECT_EQ(headless::WorkerPauses(), std::vector<std::int64_t>{50});
  EXPECT_EQ(headless::Now(), 50);
}

TEST_F(VirtualTimeTest, TicksThatFallDueWhileTheWindowThreadIsBusyComeAsOneOnTheTimersBeat) {
  gui::LoadStartupWindow("TestMain");
  std::vector<std::int64_t> ticks;
  gui::BindEvent("TestMain", "Ticker", gui::Event::kTimerTick,
                 [&](const gui::EventArgs&) { ticks.push_back(headless::Now()); });
  gui::WriteControlProperty("TestMain", "Ticker", gui::Prop::kTimerPeriod, std::int64_t{100});
  // The ticks due at 100, 200 and 300 fall inside the 350 ms busy time and come as one tick at
  // 350. The beat then resumes at 400 and 500, before RunFor ends at 510.
  headless::Busy(350);
  headless::RunFor(160);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{350, 400, 500}));
}

TEST_F(VirtualTimeTest, ActionsAtTheSameTimeRunInTheOrderScheduled) {
  std::vector<int> order;
  headless::At(10, [&] { order.push_back(1); });
  headless::At(5, [&] { order.push_back(0); });
  headless::At(10, [&] { order.push_back(2); });
  // The action at 5 runs first; the two actions at 10 keep the order in which they were scheduled.
  headless::RunFor(10);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

}  // namespace
