/*
 * Checks that OsVersionCode maps the simulated GetVersion value to 1 through 6 for Windows 2000,
 * XP, 2003, Vista, 7 and 8, and to -1 for any other version. It also checks that
 * UsesBootConfigurationData is true only for codes 4 to 6. Each version row resets the simulated
 * PC, sets its version, and reads the code back.
 */
#include "deploy/os_version_code.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"

namespace {

struct VersionCase {
  const char* name;
  std::uint32_t get_version;
  int code;
};

class OsVersionCodeOfVersionTest : public ::testing::TestWithParam<VersionCase> {
 protected:
  // Each row starts from a fresh simulated PC, so a version set by an earlier row cannot leak in.
  void SetUp() override { sim::ResetPc(); }
};

TEST_P(OsVersionCodeOfVersionTest, TellsTheSixVersionsApartAndNothingElse) {
  sim::SetWindowsVersion(GetParam().get_version);
  EXPECT_EQ(OsVersionCode(), GetParam().code);
}

// GetVersion packs the major version in the low byte, the minor version in the next byte and the
// build in the high word. For example, 0x1DB10106 is 6.1 build 0x1DB1, which is 7601.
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

struct BootManagerCase {
  const char* name;
  int code;
  bool uses_boot_manager;
};

class BootManagerCodeTest : public ::testing::TestWithParam<BootManagerCase> {};

TEST_P(BootManagerCodeTest, OnlyCodesFourToSixUseTheBootManager) {
  // The code is streamed so that a failing row shows which code it was.
  EXPECT_EQ(UsesBootConfigurationData(GetParam().code), GetParam().uses_boot_manager) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BootManagerCodeTest,
    ::testing::Values(BootManagerCase{"unknown", -1, false}, BootManagerCase{"code 1", 1, false},
                      BootManagerCase{"code 2", 2, false}, BootManagerCase{"code 3", 3, false},
                      BootManagerCase{"code 4", 4, true}, BootManagerCase{"code 5", 5, true},
                      BootManagerCase{"code 6", 6, true}),
    RowName());

}  // namespace
