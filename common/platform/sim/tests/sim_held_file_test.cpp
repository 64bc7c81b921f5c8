/*
 * Checks holding a file on the simulated PC. A hold returns the file's bytes and blocks
 * overwriting and deleting it, while reads still succeed. Releasing the hold frees the file, and
 * several holds stack until the last one is released. A missing file, or one locked for writing,
 * cannot be held. Each test resets the PC and seeds the file with sim::PutFile before holding it.
 */
#include <gtest/gtest.h>

#include "common/platform/files.h"
#include "common/platform/held_file.h"
#include "common/platform/sim/sim_pc.h"

namespace {

TEST(SimHeldFile, HeldFileCannotChangeUntilReleased) {
  sim::ResetPc();
  sim::PutFile("C:\\8888\\checked.dll", "checked");
  const auto held = platform::HoldFile("C:\\8888\\checked.dll");
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->bytes, "checked");
  // Both the overwrite and the deletion must fail while the hold is live, and the read after them
  // confirms the seeded bytes are still there.
  EXPECT_FALSE(platform::FileWriteBytes("C:\\8888\\checked.dll", "swapped"));
  EXPECT_FALSE(platform::FileDelete("C:\\8888\\checked.dll"));
  EXPECT_EQ(platform::FileReadBytes("C:\\8888\\checked.dll"), "checked");  // reading is shared
  platform::ReleaseHeldFile(*held);
  EXPECT_TRUE(platform::FileWriteBytes("C:\\8888\\checked.dll", "swapped"));
  // A path with no file gives an empty optional, not a hold with empty bytes.
  EXPECT_FALSE(platform::HoldFile("C:\\8888\\absent.dll").has_value());
}

// Holds share reading, as CreateFileA with FILE_SHARE_READ does: a second hold succeeds, and the
// file stays unchangeable until the last hold is released.
TEST(SimHeldFile, HoldsShareReadingAndTheLastReleaseFreesTheFile) {
  sim::ResetPc();
  sim::PutFile("C:\\8888\\checked.dll", "checked");
  const auto first = platform::HoldFile("C:\\8888\\checked.dll");
  const auto second = platform::HoldFile("C:\\8888\\checked.dll");
  ASSERT_TRUE(first.has_value());
  ASSERT_TRUE(second.has_value());
  platform::ReleaseHeldFile(*first);
  EXPECT_FALSE(platform::FileWriteBytes("C:\\8888\\checked.dll", "swapped"));
  platform::ReleaseHeldFile(*second);
  EXPECT_TRUE(platform::FileWriteBytes("C:\\8888\\checked.dll", "swapped"));
}

TEST(SimHeldFile, AFileOpenElsewhereForWritingCannotBeHeld) {
  sim::ResetPc();
  sim::PutFile("C:\\8888\\checked.dll", "checked");
  sim::SetFileLocked("C:\\8888\\checked.dll", true);
  EXPECT_FALSE(platform::HoldFile("C:\\8888\\checked.dll").has_value());
}

}  // namespace
