// What a partial file knows to be on the disk while it is written: never more than was written,
// and never much less, so that a power loss costs only those MiB.
#include "download_engine/core/disk_file.h"

#include <gtest/gtest.h>

#include <string>

#include "download_engine/tests/transfer_fixture.h"

namespace transfer_test {
namespace {

constexpr std::int64_t kMiB = 1 << 20;
// The write-back leaves at most 64 MiB on their way, the 2 MiB window after them and one write.
constexpr std::int64_t kMostNotOnDisk = 67 * kMiB;

class DiskFileTest : public TransferTest {
 protected:
  // Writes count MiB from offset in writes of 1 MiB, checking after each what is on the disk.
  void WriteMiBs(std::int64_t offset, int count) {
    for (int i = 0; i < count; ++i, offset += kMiB) {
      ASSERT_TRUE(file_.WriteAt(offset, piece_.data(), piece_.size()));
      EXPECT_LE(file_.OnDisk(), offset + kMiB);
      EXPECT_GE(file_.OnDisk(), offset + kMiB - kMostNotOnDisk);
    }
  }

  transfer::DiskFile file_;
  const std::string piece_ = MakeBody(kMiB);
};

TEST_F(DiskFileTest, WhatIsOnTheDiskFollowsTheWritesByAFewMiB) {
  ASSERT_TRUE(file_.Open(Part(), 0));
  WriteMiBs(0, 160);
  ASSERT_TRUE(file_.SyncToDisk());
  EXPECT_EQ(file_.OnDisk(), 160 * kMiB);
}

TEST_F(DiskFileTest, ACutFileCountsOnlyWhatIsWrittenAfterTheCut) {
  ASSERT_TRUE(file_.Open(Part(), 0));
  WriteMiBs(0, 96);
  ASSERT_TRUE(file_.CutTo(0));
  EXPECT_EQ(file_.OnDisk(), 0);
  WriteMiBs(0, 96);
  EXPECT_EQ(ReadWholeFile(Part()).size(), static_cast<std::size_t>(96 * kMiB));
}

}  // namespace
}  // namespace transfer_test
