/*
 * Checks held files on the simulated PC: a hold reads the whole file, writes and deletes fail
 * while any hold is open, reads and further holds still succeed, and the file is writable again
 * only after every hold is released. A file locked elsewhere or absent cannot be held.
 */
#include <gtest/gtest.h>

#include "common/platform/files.h"
#include "common/platform/held_file.h"
#include "common/sim/sim_pc.h"

namespace {

TEST(SimHeldFile, HeldFileCannotChangeUntilReleased) {
  sim::ResetPc();
  sim::PutFile("C:\\8888\\xldl.dll", "checked");
  const auto held = HoldFile("C:\\8888\\xldl.dll");
  ASSERT_TRUE(held.has_value());
  EXPECT_EQ(held->bytes, "checked");
  EXPECT_FALSE(FileWriteBytes("C:\\8888\\xldl.dll", "swapped"));
  EXPECT_FALSE(FileDelete("C:\\8888\\xldl.dll"));
  EXPECT_EQ(FileReadBytes("C:\\8888\\xldl.dll"), "checked");  // reading is shared
  const auto second = HoldFile("C:\\8888\\xldl.dll");         // and so is holding, as on Windows
  ASSERT_TRUE(second.has_value());
  ReleaseHeldFile(*held);
  // One of the two holds is still open here.
  EXPECT_FALSE(FileWriteBytes("C:\\8888\\xldl.dll", "swapped"));  // still held once
  ReleaseHeldFile(*second);
  EXPECT_TRUE(FileWriteBytes("C:\\8888\\xldl.dll", "swapped"));
  EXPECT_FALSE(HoldFile("C:\\8888\\absent.dll").has_value());
}

TEST(SimHeldFile, FileOpenElsewhereForWritingCannotBeHeld) {
  sim::ResetPc();
  sim::PutFile("C:\\8888\\xldl.dll", "checked");
  // Stands for another program that has the file open for writing.
  sim::SetFileLocked("C:\\8888\\xldl.dll", true);
  EXPECT_FALSE(HoldFile("C:\\8888\\xldl.dll").has_value());
  sim::SetFileLocked("C:\\8888\\xldl.dll", false);
  const auto held = HoldFile("C:\\8888\\xldl.dll");
  ASSERT_TRUE(held.has_value());
  ReleaseHeldFile(*held);
}

}  // namespace
