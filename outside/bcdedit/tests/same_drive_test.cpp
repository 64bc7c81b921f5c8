/*
 * Checks OnOneDrive: true only when both paths are full paths starting with the same drive letter,
 * ignoring case.
 */
#include "outside/bcdedit/same_drive.h"

#include <gtest/gtest.h>

namespace {

struct DriveCase {
  const wchar_t* folder;
  const wchar_t* other;
  bool same;
};

TEST(SameDriveTest, NeedsTwoFullPathsOnOneDriveLetter) {
  // A UNC path or an empty path never counts as on the same drive, even when the rest of the path
  // matches.
  const DriveCase cases[] = {
      {L"C:\\Windows", L"C:\\Windows\\system32", true},
      {L"C:\\Windows", L"c:\\WINDOWS\\SYSTEM32", true},
      {L"C:\\Users\\ann\\Windows", L"D:\\Windows\\system32", false},
      {L"", L"C:\\Windows\\system32", false},
      {L"C:\\Windows", L"", false},
      {L"\\\\server\\Windows", L"\\\\server\\Windows\\system32", false},
  };
  for (const DriveCase& c : cases)
    EXPECT_EQ(OnOneDrive(c.folder, c.other), c.same) << c.folder << " " << c.other;
}

}  // namespace
