/*
 * Tests the simulated PC's file calls against the Windows behaviour they imitate: creating one
 * folder level, chunked reads, writes, copies, deletion, attributes, existence checks, tree
 * deletion and free space. Every test starts from a fresh PC through the fixture's SetUp. It seeds
 * files with the sim test API, which applies no Windows checks and keeps no record. It then drives
 * the platform calls and reads results back through both platform calls and sim::GetFile. The
 * parameterised suites derive from the same fixture, so they get the reset too, and each row
 * carries a name for its test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/platform/files.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"

namespace {

class SimFiles : public testing::Test {
 protected:
  // Resets the one shared PC before each test, so files, locks, drives and the file_writes record
  // of one test never reach the next.
  void SetUp() override { sim::ResetPc(); }
};

TEST_F(SimFiles, CreateDirectoryLevelCreatesOneLevelOnly) {
  // A file takes the name C:\taken, so creating a folder of that name must fail.
  sim::PutFile("C:\\taken", "file");
  const struct {
    const char* path;
    bool created;
  } cases[] = {
      {"C:\\8888", true},
      {"C:\\8888", false},             // exists
      {"c:\\8888\\", false},           // the same folder, another spelling
      {"C:\\8888\\download\\", true},  // trailing separator accepted
      {"C:\\a\\b", false},             // parent missing
      {"C:\\taken", false},            // name taken by a file
      {"C:\\", false},                 // a drive root exists
      {"C:\\bad?name", false},
      {"C:\\bad|name", false},
  };
  // Order matters here. The first C:\8888 creates the folder, the second one and the lower-case
  // spelling with a trailing separator then find it existing, and download can be made only
  // because 8888 now exists.
  for (const auto& c : cases) EXPECT_EQ(platform::CreateDirectoryLevel(c.path), c.created) << c.path;
  // A fresh folder reads back with the directory bit alone and no archive bit.
  EXPECT_EQ(platform::FileGetAttributes("C:\\8888\\download"), platform::kAttrDirectory);
}

// The pieces FileReadChunks hands over; nothing when it fails.
std::optional<std::vector<std::string>> Chunks(const std::string& path, std::size_t chunk_size) {
  std::vector<std::string> chunks;
  const bool read = platform::FileReadChunks(
      path, chunk_size, [&chunks](std::string_view chunk) { chunks.emplace_back(chunk); });
  // A failed read gives nullopt even if pieces arrived first. This lets tests tell an empty file
  // (an empty vector) from a failure.
  return read ? std::optional(chunks) : std::nullopt;
}

TEST_F(SimFiles, FileReadChunksHandsOverTheFileInPieces) {
  using Pieces = std::vector<std::string>;
  sim::PutFile("C:\\a.bin", "abcdefghij");
  sim::PutFile("C:\\empty.bin", "");
  // With 10 bytes, size 4 gives pieces of 4, 4 and 2, and size 5 gives two full pieces. A size
  // larger than the file gives one piece. An empty file never calls back yet succeeds. A missing
  // file, a folder and a chunk size of zero all fail.
  EXPECT_EQ(Chunks("C:\\a.bin", 4), (Pieces{"abcd", "efgh", "ij"}));
  EXPECT_EQ(Chunks("C:\\a.bin", 5), (Pieces{"abcde", "fghij"}));
  EXPECT_EQ(Chunks("C:\\a.bin", 64), (Pieces{"abcdefghij"}));
  EXPECT_EQ(Chunks("C:\\empty.bin", 4), Pieces{});
  EXPECT_FALSE(Chunks("C:\\missing.bin", 4).has_value());
  EXPECT_FALSE(Chunks("C:\\Windows", 4).has_value());
  EXPECT_FALSE(Chunks("C:\\a.bin", 0).has_value());
}

TEST_F(SimFiles, FileWriteBytesCreatesOrTruncates) {
  // The first content is 14 bytes with an embedded NUL. The later two-byte read-back therefore
  // proves the file was truncated, not just overwritten at its start.
  ASSERT_TRUE(platform::FileWriteBytes("C:\\a.bin", std::string("long content\0x", 14)));
  ASSERT_TRUE(platform::FileWriteBytes("C:\\a.bin", "ab"));
  EXPECT_EQ(platform::FileReadBytes("C:\\a.bin"), "ab");
  // A file written by FileWriteBytes carries the archive attribute.
  EXPECT_EQ(platform::FileGetAttributes("C:\\a.bin"), platform::kAttrArchive);
  EXPECT_FALSE(platform::FileWriteBytes("C:\\missing\\a.bin", "x"));
  EXPECT_FALSE(platform::FileWriteBytes("C:\\Windows", "x"));
  // Only the two successful writes are recorded. The failed writes into a missing folder and onto
  // a folder leave no record.
  EXPECT_EQ(sim::FileWrites(), (std::vector<std::string>{"C:\\a.bin", "C:\\a.bin"}));
}

// One row gives the attributes and lock state of the target files, and whether writing over,
// copying onto and deleting them succeed.
struct ReplaceCase {
  const char* name;
  std::uint32_t attributes;
  bool locked;
  bool write, copy_onto, remove;
};

class SimFileReplace : public SimFiles, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(SimFileReplace, IsRefusedByTheFilesAttributesAndLock) {
  const ReplaceCase& c = GetParam();
  sim::PutFile("C:\\src.txt", "new");
  // Each operation gets its own target, so a successful write cannot change what the copy or the
  // delete meets.
  for (const char* target : {"C:\\w.txt", "C:\\c.txt", "C:\\d.txt"}) {
    sim::PutFile(target, "old");
    ASSERT_TRUE(platform::FileSetAttributes(target, c.attributes));
    sim::SetFileLocked(target, c.locked);
  }
  EXPECT_EQ(platform::FileWriteBytes("C:\\w.txt", "new"), c.write);
  EXPECT_EQ(sim::GetFile("C:\\w.txt"), c.write ? "new" : "old");
  EXPECT_EQ(platform::FileCopy("C:\\src.txt", "C:\\c.txt"), c.copy_onto);
  EXPECT_EQ(sim::GetFile("C:\\c.txt"), c.copy_onto ? "new" : "old");
  EXPECT_EQ(platform::FileDelete("C:\\d.txt"), c.remove);
  EXPECT_EQ(platform::FileExists("C:\\d.txt"), !c.remove);
}

// Read-only refuses all three operations, and so does a lock. Hidden refuses writing and copying
// onto but allows deletion. System refuses only writing.
INSTANTIATE_TEST_SUITE_P(
    Files, SimFileReplace,
    ::testing::Values(ReplaceCase{"Archive", platform::kAttrArchive, false, true, true, true},
                      ReplaceCase{"ReadOnly", platform::kAttrReadOnly, false, false, false, false},
                      ReplaceCase{"Hidden", platform::kAttrHidden, false, false, false, true},
                      ReplaceCase{"System", platform::kAttrSystem, false, false, true, true},
                      ReplaceCase{"Locked", platform::kAttrArchive, true, false, false, false}),
    RowName());

// Marks are looked up by identity key, so the lock set through host.EXE applies to Host.exe. A
// lock blocks writing but not reading the file or copying from it.
TEST_F(SimFiles, LockedFilesCanStillBeRead) {
  sim::PutFile("C:\\8888\\download\\Host.exe", "exe");
  sim::SetFileLocked("C:\\8888\\download\\host.EXE", true);
  EXPECT_EQ(platform::FileReadBytes("C:\\8888\\download\\Host.exe"), "exe");
  EXPECT_TRUE(platform::FileCopy("C:\\8888\\download\\Host.exe", "C:\\copy.exe"));
  EXPECT_FALSE(platform::FileWriteBytes("C:\\8888\\download\\Host.exe", "new"));
  sim::SetFileLocked("C:\\8888\\download\\Host.exe", false);
  EXPECT_TRUE(platform::FileWriteBytes("C:\\8888\\download\\Host.exe", "new"));
}

// With kFailIfExists an existing target is left untouched. Without that flag the copy overwrites
// it, and a new target is allowed either way.
TEST_F(SimFiles, FileCopyOverwritesUnlessFailIfExists) {
  sim::PutFile("C:\\boot.ini", "[boot loader]\r\n");
  sim::PutFile("C:\\boot.bak", "older");
  EXPECT_FALSE(platform::FileCopy("C:\\boot.ini", "C:\\boot.bak", platform::kFailIfExists));
  EXPECT_EQ(sim::GetFile("C:\\boot.bak"), "older");
  EXPECT_TRUE(platform::FileCopy("C:\\boot.ini", "C:\\boot.bak"));
  EXPECT_EQ(sim::GetFile("C:\\boot.bak"), "[boot loader]\r\n");
  EXPECT_TRUE(platform::FileCopy("C:\\boot.ini", "C:\\new.bak", platform::kFailIfExists));

  EXPECT_FALSE(platform::FileCopy("C:\\none.ini", "C:\\x.bak"));      // no source
  EXPECT_FALSE(platform::FileCopy("C:\\Windows", "C:\\x.bak"));       // a folder is not copied
  EXPECT_FALSE(platform::FileCopy("C:\\boot.ini", "C:\\Windows"));    // onto a folder
  EXPECT_FALSE(platform::FileCopy("C:\\boot.ini", "C:\\no\\x.bak"));  // missing folder
  // Source and target are one file spelled in another case, and the copy is refused.
  EXPECT_FALSE(platform::FileCopy("C:\\boot.ini", "c:\\BOOT.INI"));   // onto itself
  // Only the overwrite and the new copy are recorded. The refused copies and the seeding PutFile
  // calls are not.
  EXPECT_EQ(sim::FileWrites(), (std::vector<std::string>{"C:\\boot.bak", "C:\\new.bak"}));
}

TEST_F(SimFiles, FileCopyCarriesTheSourceAttributes) {
  sim::PutFile("C:\\boot.ini", "x");
  ASSERT_TRUE(platform::FileSetAttributes(
      "C:\\boot.ini", platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly));
  // The copy takes the source's hidden, system and read-only bits rather than the archive bit that
  // a fresh write gets.
  ASSERT_TRUE(platform::FileCopy("C:\\boot.ini", "C:\\boot.bak"));
  EXPECT_EQ(platform::FileGetAttributes("C:\\boot.bak"),
            platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly);
}

struct AttributesCase {
  const char* name;
  std::uint32_t set, got;
};

class SimFileAttributes : public SimFiles, public ::testing::WithParamInterface<AttributesCase> {};

TEST_P(SimFileAttributes, RoundTrip) {
  const AttributesCase& c = GetParam();
  sim::PutFile("C:\\boot.ini", "x");
  EXPECT_TRUE(platform::FileSetAttributes("C:\\boot.ini", c.set));
  EXPECT_EQ(platform::FileGetAttributes("C:\\boot.ini"), c.got) << c.set;
}

// Setting 0 reads back as 0x80, as the row's name says. The directory bit set on a file is
// dropped, and the archive bit is kept.
INSTANTIATE_TEST_SUITE_P(
    Files, SimFileAttributes,
    ::testing::Values(AttributesCase{"hidden system read-only",
                                     platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly,
                                     platform::kAttrHidden | platform::kAttrSystem | platform::kAttrReadOnly},
                      AttributesCase{"Archive", platform::kAttrArchive, platform::kAttrArchive},
                      AttributesCase{"no attribute reads as normal", 0, 0x80},
                      AttributesCase{"Normal", 0x80, 0x80},
                      AttributesCase{"the directory bit is not set",
                                     platform::kAttrDirectory | platform::kAttrArchive,
                                     platform::kAttrArchive}),
    RowName());

// Folders accept attributes and report them with the directory bit added. A trailing separator
// after a file's name makes the path report invalid attributes.
TEST_F(SimFiles, AttributesOfFoldersAndMissingPaths) {
  sim::PutFile("C:\\boot.ini", "x");
  EXPECT_TRUE(platform::FileSetAttributes("C:\\Windows", platform::kAttrHidden));
  EXPECT_EQ(platform::FileGetAttributes("C:\\Windows"), platform::kAttrDirectory | platform::kAttrHidden);
  EXPECT_FALSE(platform::FileSetAttributes("C:\\none", platform::kAttrHidden));
  EXPECT_EQ(platform::FileGetAttributes("C:\\none"), platform::kInvalidAttributes);
  EXPECT_EQ(platform::FileGetAttributes("C:\\boot.ini\\"), platform::kInvalidAttributes);
}

// A file named like a folder exists without a trailing separator but not with one. A drive root
// exists, and a path on a drive never added does not.
TEST_F(SimFiles, FileExistsFindsFilesAndFolders) {
  sim::AddDrive('E', platform::DriveType::kFixed, 1000);
  sim::PutFile("E:\\dmrv", "a file named like the folder");
  EXPECT_TRUE(platform::FileExists("E:\\dmrv"));
  EXPECT_TRUE(platform::FileExists("C:\\Windows"));
  EXPECT_TRUE(platform::FileExists("C:\\Windows\\"));
  EXPECT_TRUE(platform::FileExists("E:\\"));
  EXPECT_FALSE(platform::FileExists("E:\\dmrv\\"));
  EXPECT_FALSE(platform::FileExists("D:\\dmrv"));
}

using RefusedPath = NamedValue<const char*>;

class SimRefusedTreeDeletion : public SimFiles, public ::testing::WithParamInterface<RefusedPath> {};

// Each refused path must leave both the seeded file and the Windows tree in place, so a refusal
// deletes nothing at all.
TEST_P(SimRefusedTreeDeletion, DeletesNothing) {
  const char* path = GetParam().value;
  sim::PutFile("C:\\file.txt", "x");
  EXPECT_FALSE(platform::DeleteDirectoryTree(path)) << path;
  EXPECT_TRUE(platform::FileExists("C:\\file.txt"));
  EXPECT_TRUE(platform::FileExists("C:\\Windows\\system32"));
}

INSTANTIATE_TEST_SUITE_P(RootsFilesAndEmptyPaths, SimRefusedTreeDeletion,
                         ::testing::Values(RefusedPath{"empty path", ""}, RefusedPath{"drive root", "C:\\"},
                                           RefusedPath{"drive without separator", "C:"},
                                           RefusedPath{"a file", "C:\\file.txt"},
                                           RefusedPath{"missing folder", "C:\\none"},
                                           RefusedPath{"missing drive", "Q:\\x"}),
                         RowName());

TEST_F(SimFiles, DeleteDirectoryTreeDeletesEverythingDeletable) {
  sim::PutFile("C:\\A\\B\\c.txt", "x");
  sim::PutFile("C:\\A\\d.txt", "x");
  ASSERT_TRUE(platform::FileSetAttributes("C:\\A\\d.txt", platform::kAttrHidden | platform::kAttrSystem));
  // Hidden and system files do not stop a tree deletion, and a lower-case spelling with a trailing
  // separator names the same folder.
  EXPECT_TRUE(platform::DeleteDirectoryTree("c:\\a\\"));
  EXPECT_FALSE(platform::FileExists("C:\\A"));

  sim::PutFile("C:\\A\\B\\c.txt", "x");
  sim::PutFile("C:\\A\\e.txt", "x");
  sim::SetFileLocked("C:\\A\\B\\c.txt", true);
  // A locked file makes the call fail, but deletion goes on around it: the unlocked e.txt is gone
  // while the locked file and its folders remain.
  EXPECT_FALSE(platform::DeleteDirectoryTree("C:\\A"));
  EXPECT_TRUE(platform::FileExists("C:\\A\\B\\c.txt"));
  EXPECT_FALSE(platform::FileExists("C:\\A\\e.txt"));
}

// After ResetPc, drive C has 50 * 1048576 free. The lower-case 'd' finds drive D. A CD-ROM added
// with -1, a drive never added and a removed drive all report -1.
TEST_F(SimFiles, DiskFreeSpaceOfDrives) {
  sim::AddDrive('D', platform::DriveType::kFixed, 5 * 1048576);
  sim::AddDrive('E', platform::DriveType::kCdRom, -1);
  EXPECT_EQ(platform::DiskFreeSpace('C'), 50LL * 1048576);
  EXPECT_EQ(platform::DiskFreeSpace('d'), 5 * 1048576);
  EXPECT_EQ(platform::DiskFreeSpace('E'), -1);
  EXPECT_EQ(platform::DiskFreeSpace('F'), -1);
  sim::SetFreeSpace('D', 12);
  EXPECT_EQ(platform::DiskFreeSpace('D'), 12);
  sim::RemoveDrive('D');
  EXPECT_EQ(platform::DiskFreeSpace('D'), -1);
  EXPECT_FALSE(platform::FileExists("D:\\"));
}

}  // namespace
