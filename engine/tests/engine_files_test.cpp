/*
 * Runs ReleaseEngineFiles on a simulated PC and checks which files it writes, in what order, with
 * which bytes, and which rules C:\8888 gets. SetUp resets the PC before each test. sim::FileWrites
 * records every successful write, so order and repeats are compared exactly.
 */
#include "engine/engine_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/embedded.h"
#include "common/platform/files.h"
#include "common/sim/sim_pc.h"
#include "settings.h"

namespace {

// The twelve paths in the order ReleaseEngineFiles writes them. Only xldl.dll sits in the top
// folder.
const std::vector<std::string> kPathsInOrder = {
    "C:\\8888\\xldl.dll",
    "C:\\8888\\download\\atl71.dll",
    "C:\\8888\\download\\dl_peer_id.dll",
    "C:\\8888\\download\\download_engine.dll",
    "C:\\8888\\download\\id.dat",
    "C:\\8888\\download\\MiniThunderPlatform.exe",
    "C:\\8888\\download\\minizip.dll",
    "C:\\8888\\download\\msvcp71.dll",
    "C:\\8888\\download\\msvcr71.dll",
    "C:\\8888\\download\\XLBugHandler.dll",
    "C:\\8888\\download\\XLBugReport.exe",
    "C:\\8888\\download\\zlib1.dll",
};

// The embedded copy is found by file name alone, so the files of both folders share one "engine/"
// name space.
std::string CarriedCopy(const std::string& path) {
  return std::string(EmbeddedFile("engine/" + path.substr(path.rfind('\\') + 1)));
}

class EngineFiles : public ::testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }

  static void ExpectEveryFileIsTheCarriedCopy() {
    for (const std::string& path : kPathsInOrder) {
      // ASSERT ends the check at the first name with no embedded copy, since comparing against it
      // would mean nothing.
      ASSERT_TRUE(HasEmbeddedFile("engine/" + path.substr(path.rfind('\\') + 1))) << path;
      EXPECT_EQ(sim::GetFile(path), CarriedCopy(path)) << path;
    }
  }
};

TEST_F(EngineFiles, FirstStartCreatesBothFoldersAndWritesTwelveFilesInOrder) {
  ReleaseEngineFiles();
  EXPECT_EQ(FileGetAttributes("C:\\8888") & kAttrDirectory, kAttrDirectory);
  EXPECT_EQ(FileGetAttributes("C:\\8888\\download") & kAttrDirectory, kAttrDirectory);
  EXPECT_EQ(sim::FileWrites(), kPathsInOrder);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, FolderIsGivenAdminOnlyRulesOnEveryStart) {
  ReleaseEngineFiles();
  EXPECT_TRUE(sim::IsAdminOnlyFolder("C:\\8888"));
  sim::ResetPc();
  // Putting a file first makes the folder exist before ReleaseEngineFiles runs, yet the admin-only
  // rules must still be applied.
  sim::PutFile("C:\\8888\\xldl.dll", "made earlier by anyone");
  ReleaseEngineFiles();
  EXPECT_TRUE(sim::IsAdminOnlyFolder("C:\\8888"));
}

TEST_F(EngineFiles, PartnerFileIsThreeCrLfLines) {
  ReleaseEngineFiles();
  const std::string expected =
      std::string("[partner]\r\nid=") + settings::kPartnerId + "\r\nver = 3.2.1.40\r\n";
  // The fixed parts come to 32 bytes, so this holds only for an 8-character partner id.
  EXPECT_EQ(expected.size(), 40u);
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\id.dat"), expected);
}

TEST_F(EngineFiles, EveryStartRewritesAllTwelve) {
  ReleaseEngineFiles();
  sim::PutFile("C:\\8888\\download\\minizip.dll", "changed");
  ReleaseEngineFiles();
  std::vector<std::string> twice = kPathsInOrder;
  twice.insert(twice.end(), kPathsInOrder.begin(), kPathsInOrder.end());
  EXPECT_EQ(sim::FileWrites(), twice);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, MissingSubfolderIsCreatedBesideTheFrontLibrary) {
  // Only the top folder exists, so the download subfolder must be created before its eleven files
  // are written.
  sim::PutFile("C:\\8888\\xldl.dll", "old");
  ReleaseEngineFiles();
  EXPECT_EQ(sim::FileWrites(), kPathsInOrder);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, FileInUseKeepsItsContentAndTheOthersAreStillWritten) {
  sim::PutFile("C:\\8888\\download\\download_engine.dll", "running");
  // A locked file fails to write and is left out of FileWrites, and the loop still writes the
  // files after it.
  sim::SetFileLocked("C:\\8888\\download\\download_engine.dll", true);
  ReleaseEngineFiles();

  std::vector<std::string> written = kPathsInOrder;
  std::erase(written, "C:\\8888\\download\\download_engine.dll");
  EXPECT_EQ(sim::FileWrites(), written);
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\download_engine.dll"), "running");
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\zlib1.dll"), CarriedCopy("C:\\8888\\download\\zlib1.dll"));
}

}  // namespace
