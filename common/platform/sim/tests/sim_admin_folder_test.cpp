#include <gtest/gtest.h>

#include "common/platform/admin_folder.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"

namespace {

// The rules belong to the folder: a folder made again after a deletion inherits as any other.
TEST(SimAdminFolder, RulesGoWithTheFolder) {
  sim::ResetPc();
  ASSERT_TRUE(platform::MakeAdminOnlyFolder("C:\\8888"));
  EXPECT_TRUE(sim::IsAdminOnlyFolder("c:\\8888"));
  ASSERT_TRUE(platform::DeleteDirectoryTree("C:\\8888"));
  ASSERT_TRUE(platform::CreateDirectoryLevel("C:\\8888"));
  EXPECT_FALSE(sim::IsAdminOnlyFolder("C:\\8888"));
}

TEST(SimAdminFolder, FileInThePlaceOfTheFolderIsRefused) {
  sim::ResetPc();
  sim::PutFile("C:\\8888", "a file");
  EXPECT_FALSE(platform::MakeAdminOnlyFolder("C:\\8888"));
  EXPECT_FALSE(sim::IsAdminOnlyFolder("C:\\8888"));
}

}  // namespace
