/*
 * Checks OnOneDrive on pairs of paths, one parameterised case per row, and prints both paths when
 * a row fails. Two paths count as one drive only when both start with the same drive letter, in
 * either case; an empty path or a network share never does.
 */
#include "bcdedit_forwarder/same_drive.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"

namespace {

struct DriveCase {
  const char* name;
  const wchar_t* folder;
  const wchar_t* other;
  bool same;
};

const DriveCase kDriveCases[] = {
    {"system folder inside the Windows folder", L"C:\\Windows", L"C:\\Windows\\system32", true},
    {"letters in other case", L"C:\\Windows", L"c:\\WINDOWS\\SYSTEM32", true},
    {"other drive", L"C:\\Users\\ann\\Windows", L"D:\\Windows\\system32", false},
    {"empty folder", L"", L"C:\\Windows\\system32", false},
    {"empty other path", L"C:\\Windows", L"", false},
    {"network share", L"\\\\server\\Windows", L"\\\\server\\Windows\\system32", false},
};

class SameDriveTest : public ::testing::TestWithParam<DriveCase> {};

TEST_P(SameDriveTest, NeedsTwoFullPathsOnOneDriveLetter) {
  const DriveCase& c = GetParam();
  EXPECT_EQ(OnOneDrive(c.folder, c.other), c.same) << c.folder << " " << c.other;
}

INSTANTIATE_TEST_SUITE_P(Paths, SameDriveTest, ::testing::ValuesIn(kDriveCases), RowName());

}  // namespace
