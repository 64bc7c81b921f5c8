#include "deploy/os_version_code.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/sim/sim_pc.h"

namespace {

struct VersionCase {
  std::uint32_t get_version;
  int code;
};

TEST(OsVersionCodeTest, TellsTheSixVersionsApartAndNothingElse) {
  const VersionCase cases[] = {
      {0x08930005, 1},   // 5.0 build 2195
      {0x0A280105, 2},   // 5.1 build 2600
      {0x0ECE0205, 3},   // 5.2 build 3790
      {0x17700006, 4},   // 6.0 build 6000
      {0x1DB10106, 5},   // 6.1 build 7601
      {0x23F00206, 6},   // 6.2 build 9200, also what 8.1 and 10 report without a manifest
      {0x25800306, -1},  // 6.3
      {0x4A61000A, -1},  // 10.0
      {0x00000004, -1},  // 4.0
  };
  sim::ResetPc();
  for (const VersionCase& c : cases) {
    sim::SetWindowsVersion(c.get_version);
    EXPECT_EQ(OsVersionCode(), c.code) << std::hex << c.get_version;
  }
}

TEST(OsVersionCodeTest, OnlyCodesFourToSixUseTheBootManager) {
  for (int code : {-1, 1, 2, 3}) EXPECT_FALSE(UsesBootConfigurationData(code)) << code;
  for (int code : {4, 5, 6}) EXPECT_TRUE(UsesBootConfigurationData(code)) << code;
}

}  // namespace
