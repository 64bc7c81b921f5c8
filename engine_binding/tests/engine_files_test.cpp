/*
 * Checks ReleaseEngineFiles, which writes the engine's twelve files from the program's embedded
 * copies into C:\8888 and its download subfolder. It also checks EngineFolderIsOurs, which reports
 * whether the latest release could make both folders admin-only. SetUp gives every test an empty
 * simulated PC, and sim::FileWrites lists each write in order, so tests compare the whole
 * sequence. When a folder is a junction or refuses rules, the release writes nothing and the flag
 * reads false. A locked file is skipped while the rest are still written.
 */
#include "engine_binding/engine_files.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/embedded.h"
#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "settings.h"

namespace {

// The exact write order a release must follow: the front library first, then the download folder's
// files.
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

std::string CarriedCopy(const std::string& path) {
  // Embedded copies are keyed by "engine/" plus the name after the last backslash, so
  // "C:\\8888\\download\\zlib1.dll" maps to "engine/zlib1.dll".
  return std::string(EmbeddedFile("engine/" + path.substr(path.rfind('\\') + 1)));
}

class EngineFiles : public ::testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }

  static void ExpectEveryFileIsTheCarriedCopy() {
    for (const std::string& path : kPathsInOrder) {
      // ASSERT returns from the helper on the first missing embedded copy instead of comparing
      // against an absent one.
      ASSERT_TRUE(HasEmbeddedFile("engine/" + path.substr(path.rfind('\\') + 1))) << path;
      EXPECT_EQ(sim::GetFile(path), CarriedCopy(path)) << path;
    }
  }
};

TEST_F(EngineFiles, FirstStartCreatesBothFoldersAndWritesTwelveFilesInOrder) {
  ReleaseEngineFiles();
  EXPECT_EQ(platform::FileGetAttributes("C:\\8888") & platform::kAttrDirectory, platform::kAttrDirectory);
  EXPECT_EQ(platform::FileGetAttributes("C:\\8888\\download") & platform::kAttrDirectory,
            platform::kAttrDirectory);
  EXPECT_EQ(sim::FileWrites(), kPathsInOrder);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, FolderIsGivenAdminOnlyRulesOnEveryStart) {
  ReleaseEngineFiles();
  EXPECT_TRUE(sim::IsAdminOnlyFolder("C:\\8888"));
  EXPECT_TRUE(sim::IsAdminOnlyFolder("C:\\8888\\download"));
  EXPECT_TRUE(EngineFolderIsOurs());
  // A front library placed earlier by another user must not stop the next release from setting the
  // rules again.
  sim::ResetPc();
  sim::PutFile("C:\\8888\\xldl.dll", "made earlier by anyone");
  ReleaseEngineFiles();
  EXPECT_TRUE(sim::IsAdminOnlyFolder("C:\\8888"));
}

TEST_F(EngineFiles, PartnerFileIsThreeCrLfLines) {
  ReleaseEngineFiles();
  const std::string expected =
      std::string("[partner]\r\nid=") + settings::kPartnerId + "\r\nver = 3.2.1.40\r\n";
  // The fixed parts are 11 + 3 + 2 + 16 = 32 bytes, so 40 holds only while kPartnerId is eight
  // bytes long.
  EXPECT_EQ(expected.size(), 40u);
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\id.dat"), expected);
}

TEST_F(EngineFiles, EveryStartRewritesAllTwelve) {
  ReleaseEngineFiles();
  // A changed file is rewritten, and so is every unchanged one: two releases give 24 writes in the
  // same order twice.
  sim::PutFile("C:\\8888\\download\\minizip.dll", "changed");
  ReleaseEngineFiles();
  std::vector<std::string> twice = kPathsInOrder;
  twice.insert(twice.end(), kPathsInOrder.begin(), kPathsInOrder.end());
  EXPECT_EQ(sim::FileWrites(), twice);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, MissingSubfolderIsCreatedBesideTheFrontLibrary) {
  // The front library already exists but the subfolder does not; the release still creates the
  // subfolder and writes all twelve files.
  sim::PutFile("C:\\8888\\xldl.dll", "old");
  ReleaseEngineFiles();
  EXPECT_EQ(sim::FileWrites(), kPathsInOrder);
  ExpectEveryFileIsTheCarriedCopy();
}

TEST_F(EngineFiles, FileInUseKeepsItsContentAndTheOthersAreStillWritten) {
  sim::PutFile("C:\\8888\\download\\download_engine.dll", "running");
  // A locked file cannot be written: it drops out of the write list and keeps its content, while
  // the files after it, such as zlib1.dll, are still written.
  sim::SetFileLocked("C:\\8888\\download\\download_engine.dll", true);
  ReleaseEngineFiles();

  std::vector<std::string> written = kPathsInOrder;
  std::erase(written, "C:\\8888\\download\\download_engine.dll");
  EXPECT_EQ(sim::FileWrites(), written);
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\download_engine.dll"), "running");
  EXPECT_EQ(sim::GetFile("C:\\8888\\download\\zlib1.dll"), CarriedCopy("C:\\8888\\download\\zlib1.dll"));
}

// A C:\8888 or C:\8888\download that another user made beforehand and that the release cannot
// make admin-only: the engine counts as missing, nothing is written, and the folder a junction
// leads to keeps its rules.
struct ForeignFolderCase {
  const char* name;
  std::function<void()> arrange;
};

class EngineFilesInForeignFolder : public EngineFiles,
                                   public ::testing::WithParamInterface<ForeignFolderCase> {};

TEST_P(EngineFilesInForeignFolder, EngineCountsAsMissingAndNothingIsWritten) {
  sim::PutFolder("C:\\elsewhere");
  // This first release on a sound PC sets the flag to true, so the later false shows the flag
  // follows the latest release rather than sticking.
  ReleaseEngineFiles();  // a start on a sound PC first: the folder was ours once
  ASSERT_TRUE(EngineFolderIsOurs());
  sim::ResetPc();
  sim::PutFolder("C:\\elsewhere");
  GetParam().arrange();
  ReleaseEngineFiles();
  EXPECT_FALSE(EngineFolderIsOurs());
  EXPECT_TRUE(sim::FileWrites().empty());
  // Neither a rule nor a file may reach the folder a junction points to.
  EXPECT_FALSE(sim::IsAdminOnlyFolder("C:\\elsewhere"));
  EXPECT_FALSE(sim::GetFile("C:\\elsewhere\\xldl.dll").has_value());
}

// Four ways the release can fail to claim a folder: either folder is a junction, or either folder
// refuses rules.
const ForeignFolderCase kForeignFolders[] = {
    {"EngineFolderIsAJunction", [] { sim::PutJunction("C:\\8888", "C:\\elsewhere"); }},
    {"DownloadFolderIsAJunction",
     [] {
       sim::PutFolder("C:\\8888");
       sim::PutJunction("C:\\8888\\download", "C:\\elsewhere");
     }},
    {"EngineFolderRulesCannotBeSet",
     [] {
       sim::PutFolder("C:\\8888");
       sim::RefuseFolderRules("C:\\8888");
     }},
    {"DownloadFolderRulesCannotBeSet",
     [] {
       sim::PutFolder("C:\\8888\\download");
       sim::RefuseFolderRules("C:\\8888\\download");
     }},
};

INSTANTIATE_TEST_SUITE_P(Cases, EngineFilesInForeignFolder, ::testing::ValuesIn(kForeignFolders), RowName());

}  // namespace
