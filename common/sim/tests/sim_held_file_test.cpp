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
  EXPECT_FALSE(HoldFile("C:\\8888\\xldl.dll").has_value());
  ReleaseHeldFile(*held);
  EXPECT_TRUE(FileWriteBytes("C:\\8888\\xldl.dll", "swapped"));
  EXPECT_FALSE(HoldFile("C:\\8888\\absent.dll").has_value());
}

}  // namespace
