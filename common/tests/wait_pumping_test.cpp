/*
 * Checks PauseDueTime, which turns an amount and unit into a negative count of 100-nanosecond
 * steps held to kLongestPauseDue, and WaitPumpingMessages on the headless GUI clock: events
 * scheduled inside a pause are handled at their time, zero returns at once, and a nested pause
 * delays the outer one.
 */
#include "common/wait_pumping.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/gui/headless.h"
#include "common/gui/runtime.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "layout_names/MainWindow.h"

namespace {

// One conversion: its row name, the amount, the unit code and the expected due count.
struct DueTimeCase {
  const char* name;
  std::int32_t amount;
  std::int32_t unit;
  std::int64_t due;
};

class PauseDueTimeTest : public ::testing::TestWithParam<DueTimeCase> {};

// Unit 0 is milliseconds, so 200 gives 200 * 10000 = 2000000 steps, stored negative.
TEST_P(PauseDueTimeTest, ConvertsUnitsToNegative100NanosecondCounts) {
  EXPECT_EQ(PauseDueTime(GetParam().amount, GetParam().unit), GetParam().due);
}

constexpr std::int32_t kMaxAmount = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMinAmount = std::numeric_limits<std::int32_t>::min();

// Unit 7 counts 7 ms, so 3 units are 21 ms and -210000; a negative amount yields a positive count,
// and amounts that overflow are held to the longest pause with their sign.
INSTANTIATE_TEST_SUITE_P(
    Units, PauseDueTimeTest,
    ::testing::Values(DueTimeCase{"Nothing", 0, 0, 0}, DueTimeCase{"Milliseconds", 200, 0, -2000000},
                      DueTimeCase{"Seconds", 2, 1, -20000000}, DueTimeCase{"Minutes", 1, 2, -600000000},
                      DueTimeCase{"Hours", 1, 3, -36000000000},
                      // Any other unit is itself the number of ms per unit.
                      DueTimeCase{"OwnUnit", 3, 7, -210000}, DueTimeCase{"NegativeAmount", -5, 0, 50000},
                      DueTimeCase{"ThreeHundredMillionMs", 300000000, 0, -3000000000000},
                      // Beyond what the timer's count holds: held to the longest pause.
                      DueTimeCase{"LongestAmountOfHours", kMaxAmount, 3, -kLongestPauseDue},
                      DueTimeCase{"LongestAmountOfLongestUnit", kMaxAmount, kMaxAmount, -kLongestPauseDue},
                      DueTimeCase{"MostNegativeAmountOfHours", kMinAmount, 3, kLongestPauseDue}),
    RowName());

// A fresh simulated PC, headless GUI and loaded main window give the scheduled clicks a window and
// button to land on.
class WaitPumpingMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    headless::Reset();
    gui::InitializeRuntime();
    gui::LoadStartupWindow(main_window::kWindow);
  }
};

// The click is scheduled 50 ms in; it is handled at that time during the wait, and the wait still
// runs its full 200 ms.
TEST_F(WaitPumpingMessagesTest, AClickInsideAPauseIsHandledAndThePauseStillLastsItsTime) {
  std::int64_t handled_at = -1;
  gui::BindEvent(main_window::kWindow, main_window::kSiteNavButton, gui::Event::kClicked,
                 [&](const gui::EventArgs&) { handled_at = headless::Now(); });
  std::int64_t start = headless::Now();
  headless::At(start + 50, [] { headless::Click(main_window::kWindow, main_window::kSiteNavButton); });

  EXPECT_TRUE(WaitPumpingMessages(200));

  EXPECT_EQ(handled_at, start + 50);
  EXPECT_GE(headless::Now() - start, 200);
}

// The headless clock does not move for a zero pause.
TEST_F(WaitPumpingMessagesTest, ZeroReturnsAfterOnePassWithoutPausing) {
  std::int64_t start = headless::Now();
  EXPECT_TRUE(WaitPumpingMessages(0));
  EXPECT_EQ(headless::Now(), start);
}

// kLongestPauseDue is in 100-nanosecond steps, so dividing by 10000 gives the milliseconds the
// clock advances.
TEST_F(WaitPumpingMessagesTest, AHugePauseLastsTheLongestPause) {
  std::int64_t start = headless::Now();
  EXPECT_TRUE(WaitPumpingMessages(std::numeric_limits<std::int32_t>::max(), 3));
  EXPECT_EQ(headless::Now() - start, kLongestPauseDue / 10000);
}

// The inner 100 ms pause begins at 150 and ends at 250, after the outer pause's 200 ms; the outer
// pause returns only once it ends.
TEST_F(WaitPumpingMessagesTest, AHandlerThatPausesInsideAPauseEndsTheOuterPauseAfterIt) {
  std::int64_t start = headless::Now();
  headless::At(start + 150, [] { WaitPumpingMessages(100); });
  WaitPumpingMessages(200);
  EXPECT_GE(headless::Now() - start, 250);
}

}  // namespace
