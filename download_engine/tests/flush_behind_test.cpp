// The flushing behind a file's writes: when it flushes, what a flush covers, and its failures.
#include "download_engine/core/flush_behind.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

namespace transfer_test {
namespace {

using transfer::FlushBehind;

// A flush that counts its calls and answers as told.
struct CountedFlush {
  std::function<bool()> operator()(bool succeeds) {
    return [this, succeeds] {
      ++calls;
      return succeeds;
    };
  }
  std::atomic<int> calls = 0;
};

// Polls until the flushing has covered end; false after a few seconds.
bool FlushedWithin(const FlushBehind& flushing, std::int64_t end) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (flushing.Flushed() < end) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(FlushBehindTest, BytesBeforeTheStartingSizeCountAsFlushedWithoutAFlush) {
  CountedFlush flush;
  FlushBehind flushing(flush(true), 100, 10);
  EXPECT_EQ(flushing.Flushed(), 100);
  EXPECT_TRUE(flushing.WaitUntilFlushed(50));
  EXPECT_EQ(flush.calls, 0);
}

TEST(FlushBehindTest, AWholeBatchIsFlushedWithoutBeingWaitedFor) {
  FlushBehind flushing([] { return true; }, 0, 10);
  flushing.Written(10);
  EXPECT_TRUE(FlushedWithin(flushing, 10));
}

TEST(FlushBehindTest, AWaitFlushesLessThanABatch) {
  CountedFlush flush;
  FlushBehind flushing(flush(true), 0, 1 << 20);
  flushing.Written(5);
  EXPECT_TRUE(flushing.WaitUntilFlushed(5));
  EXPECT_EQ(flushing.Flushed(), 5);
  EXPECT_EQ(flush.calls, 1);
}

// Bytes written while a flush is under way may have missed it: only the next flush covers them.
TEST(FlushBehindTest, AFlushCoversOnlyTheBytesWrittenBeforeItBegan) {
  std::promise<void> began;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> flushes = 0;
  FlushBehind flushing(
      [&] {
        if (++flushes == 1) {
          began.set_value();
          released.wait();
        }
        return true;
      },
      0, 10);
  flushing.Written(10);
  began.get_future().wait();
  flushing.Written(25);
  release.set_value();
  EXPECT_TRUE(FlushedWithin(flushing, 10));
  EXPECT_TRUE(flushing.WaitUntilFlushed(25));
  EXPECT_EQ(flushes, 2);
}

TEST(FlushBehindTest, AFailedFlushEndsTheFlushingAndEveryWait) {
  CountedFlush flush;
  FlushBehind flushing(flush(false), 4, 10);
  flushing.Written(20);
  EXPECT_FALSE(flushing.WaitUntilFlushed(20));
  flushing.Written(40);
  EXPECT_FALSE(flushing.WaitUntilFlushed(40));
  EXPECT_EQ(flushing.Flushed(), 4);
  EXPECT_EQ(flush.calls, 1);
}

TEST(FlushBehindTest, EndingWaitsForTheFlushUnderWay) {
  std::promise<void> began;
  std::atomic<bool> finished = false;
  {
    FlushBehind flushing(
        [&] {
          began.set_value();
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          finished = true;
          return true;
        },
        0, 1);
    flushing.Written(1);
    began.get_future().wait();
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace transfer_test
