#include "deploy/os_version_code.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/sim/sim_pc.h"
#include "common/tests/test_rows.h"

namespace {

struct VersionCase {
  const char* name;
  std::uint32_t get_version;
  int code;
};

class OsVersionCodeOfVersionTest : public ::testing::TestWithParam<VersionCase> {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

TEST_P(OsVersionCodeOfVersionTest, TellsTheSixVersionsApartAndNothingElse) {
  sim::SetWindowsVersion(GetParam().get_version);
  EXPECT_EQ(OsVersionCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Versions, OsVersionCodeOfVersionTest,
                         ::testing::Values(VersionCase{"Version5_0Build2195", 0x08930005, 1},
                                           VersionCase{"Version5_1Build2600", 0x0A280105, 2},
                                           VersionCase{"Version5_2Build3790", 0x0ECE0205, 3},
                                           VersionCase{"Version6_0Build6000", 0x17700006, 4},
                                           VersionCase{"Version6_1Build7601", 0x1DB10106, 5},
                                           // also what 8.1 and 10 report without a manifest
                                           VersionCase{"Version6_2Build9200", 0x23F00206, 6},
                                           VersionCase{"Version6_3", 0x25800306, -1},
                                           VersionCase{"Version10_0", 0x4A61000A, -1},
                                           VersionCase{"Version4_0", 0x00000004, -1}),
                         RowName());

TEST(OsVersionCodeTest, OnlyCodesFourToSixUseTheBootManager) {
  for (int code : {-1, 1, 2, 3}) EXPECT_FALSE(UsesBootConfigurationData(code)) << code;
  for (int code : {4, 5, 6}) EXPECT_TRUE(UsesBootConfigurationData(code)) << code;
}

}  // namespace
