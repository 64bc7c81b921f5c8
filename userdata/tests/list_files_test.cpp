/*
 * Checks ListFilesRecursive on a reset simulated PC. The tests cover the order in which files are
 * listed, which entries count, what a missing, empty or blank start folder gives, and how
 * junctions are walked. The List helper converts the UTF-8 start folder to GBK, calls the
 * function, and turns each found path back into UTF-8, so the expected lists can be written as
 * readable text.
 */
#include "userdata/list_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/platform/system.h"
#include "common/text/encoding.h"

namespace {

class ListFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }

  // Starts from an empty vector, so the result holds only what this one call appended.
  static std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> files;
    ListFilesRecursive(Gbk(folder), files);
    for (std::string& file : files) file = GbkToUtf8(file);
    return files;
  }
};

// The walk is breadth-first. The start folder's own file comes first, then the files one level
// down, then level two, then level three, with the folders within a level in the order the
// expected list gives. A trailing backslash on the start folder gives the same list.
TEST_F(ListFilesTest, StartFolderFilesFirstThenLevelByLevel) {
  for (const char* file : {"C:\\Docs\\A\\B\\deep.txt", "C:\\Docs\\A\\a1.txt", "C:\\Docs\\Z\\z1.txt",
                           "C:\\Docs\\top.txt", "C:\\Docs\\中文\\报告.doc", "C:\\Docs\\Z\\Y\\X\\far.txt"}) {
    sim::PutFile(Gbk(file), "x");
  }
  const std::vector<std::string> expected = {"C:\\Docs\\top.txt",        "C:\\Docs\\A\\a1.txt",
                                             "C:\\Docs\\Z\\z1.txt",      "C:\\Docs\\中文\\报告.doc",
                                             "C:\\Docs\\A\\B\\deep.txt", "C:\\Docs\\Z\\Y\\X\\far.txt"};
  EXPECT_EQ(List("C:\\Docs"), expected);
  EXPECT_EQ(List("C:\\Docs\\"), expected);
}

// Hidden and system attributes do not keep a file or folder out of the list. Empty folders add
// nothing, because only files are listed. The start folder's own file still comes before the file
// one level down.
TEST_F(ListFilesTest, HiddenAndSystemEntriesCountEmptyFoldersDoNot) {
  sim::PutFile("C:\\Docs\\Hidden\\inside.txt", "x");
  sim::PutFile("C:\\Docs\\secret.txt", "x");
  sim::PutFolder("C:\\Docs\\Empty\\Emptier");
  platform::FileSetAttributes("C:\\Docs\\Hidden", platform::kAttrHidden | platform::kAttrSystem);
  platform::FileSetAttributes("C:\\Docs\\secret.txt",
                              platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly);
  EXPECT_EQ(List("C:\\Docs"),
            (std::vector<std::string>{"C:\\Docs\\secret.txt", "C:\\Docs\\Hidden\\inside.txt"}));
}

// A missing folder, an empty folder and a missing drive each add nothing. The function appends and
// never clears, so listing the same folder twice repeats its entry after the existing "kept".
TEST_F(ListFilesTest, MissingOrEmptyStartFolderAddsNothingAndTheListIsOnlyAppendedTo) {
  sim::PutFolder("C:\\Empty");
  sim::PutFile("C:\\Docs\\one.txt", "x");
  std::vector<std::string> files = {"kept"};
  ListFilesRecursive("C:\\Missing\\", files);
  ListFilesRecursive("C:\\Empty", files);
  ListFilesRecursive("Q:\\NoDrive", files);
  EXPECT_EQ(files, std::vector<std::string>{"kept"});
  ListFilesRecursive("C:\\Docs", files);
  ListFilesRecursive("C:\\Docs", files);
  EXPECT_EQ(files, (std::vector<std::string>{"kept", "C:\\Docs\\one.txt", "C:\\Docs\\one.txt"}));
}

// An empty start folder lists the root of the current drive, and the paths begin at the backslash
// rather than with a drive letter.
TEST_F(ListFilesTest, AnEmptyStartFolderWalksTheRootOfTheCurrentDrive) {
  sim::AddDrive('E', platform::DriveType::kFixed, 1 << 20);
  sim::PutFile("E:\\Prog\\p.exe", "x");
  sim::PutFile("E:\\root.txt", "x");
  // The current folder is on E:, so the empty start reads E:'s root rather than C:'s.
  ASSERT_TRUE(platform::SetCurrentFolder("E:\\Prog"));
  EXPECT_EQ(List(""), (std::vector<std::string>{"\\root.txt", "\\Prog\\p.exe"}));
}

// A junction is entered like a folder, but no folder is entered twice. Back and Self lead to
// folders already being walked, and Out2 leads where Out already went, so e.txt appears once,
// under Out.
TEST_F(ListFilesTest, JunctionsAreFollowedButNoFolderIsEnteredTwice) {
  sim::PutFile("C:\\Docs\\a.txt", "x");
  sim::PutFile("C:\\Docs\\Sub\\b.txt", "x");
  sim::PutFile("C:\\Elsewhere\\e.txt", "x");
  sim::PutJunction("C:\\Docs\\Sub\\Back", "C:\\Docs");       // a loop back to the start
  sim::PutJunction("C:\\Docs\\Sub\\Self", "C:\\Docs\\Sub");  // a loop to its own folder
  sim::PutJunction("C:\\Docs\\Out", "C:\\Elsewhere");        // a way out of the tree
  sim::PutJunction("C:\\Docs\\Out2", "C:\\Elsewhere");       // a second way to the same folder
  // A junction reads as both a directory and a reparse point.
  EXPECT_EQ(platform::FileGetAttributes("C:\\Docs\\Out"),
            platform::kAttrDirectory | platform::kAttrReparsePoint);
  EXPECT_EQ(List("C:\\Docs"),
            (std::vector<std::string>{"C:\\Docs\\a.txt", "C:\\Docs\\Out\\e.txt", "C:\\Docs\\Sub\\b.txt"}));
}

}  // namespace
