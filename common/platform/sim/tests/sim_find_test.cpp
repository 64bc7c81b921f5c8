/*
 * Tests FindFiles, the simulated FindFirstFile/FindNextFile loop. It covers which names a pattern,
 * an attribute mask and files-only mode select, in what order they come, how a search restarts and
 * ends, and how GBK names come back. The fixture resets the PC and seeds C:\Docs with files,
 * folders and hidden entries. All runs a whole search by passing the pattern once and then empty
 * patterns until a name comes back empty. SimFindKinds adds links and junctions and checks each
 * mask against what FileGetAttributes reports per entry.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/platform/files.h"
#include "common/platform/sim/sim_entries.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

class SimFind : public testing::Test {
 protected:
  void SetUp() override {
    sim::ResetPc();
    sim::PutFile("C:\\Docs\\b.txt", "b");
    sim::PutFile("C:\\Docs\\A.doc", "a");
    sim::PutFile("C:\\Docs\\hidden.sys", "h");
    sim::PutFolder("C:\\Docs\\Sub");
    sim::PutFolder("C:\\Docs\\Secret");
    // These hidden and system marks are what the mask tests select on. Secret is a hidden folder,
    // so it shows up under both the directory mask and the hidden mask.
    platform::FileSetAttributes("C:\\Docs\\hidden.sys", platform::kAttrHidden | platform::kAttrSystem);
    platform::FileSetAttributes("C:\\Docs\\Secret", platform::kAttrHidden);
  }

  // Every name of one search.
  static std::vector<std::string> All(const std::string& pattern, std::uint32_t mask, bool files_only) {
    platform::FindSearch search;
    std::vector<std::string> names;
    // An empty pattern continues the current search, while a non-empty one would start it again,
    // so only the first call passes the pattern.
    for (std::string name = platform::FindFiles(pattern, mask, files_only, search); !name.empty();
         name = platform::FindFiles("", mask, files_only, search)) {
      names.push_back(name);
    }
    // After the last name the search must have released its handle by itself, without a CloseFind.
    EXPECT_EQ(search.handle, nullptr);
    return names;
  }
};

TEST_F(SimFind, MasksAndFilesOnlyMode) {
  using Names = std::vector<std::string>;
  // Names come in case-insensitive order: hidden.sys sorts before Secret, and A.doc before b.txt.
  // The directory mask finds . and .. plus both folders, the hidden one included.
  EXPECT_EQ(All("C:\\Docs\\*.*", platform::kAttrDirectory, false), (Names{".", "..", "Secret", "Sub"}));
  // Files-only mode with mask 0 finds every file, hidden and system ones too, and no folder.
  EXPECT_EQ(All("C:\\Docs\\*.*", 0, true), (Names{"A.doc", "b.txt", "hidden.sys"}));
  // As on Windows: without files-only mode, an entry must have one of the mask's attributes.
  EXPECT_EQ(All("C:\\Docs\\*.*", 0, false), Names{});
  EXPECT_EQ(All("C:\\Docs\\*.*", platform::kAttrHidden, false), (Names{"hidden.sys", "Secret"}));
  // Both the folder part and the pattern are matched without regard to case.
  EXPECT_EQ(All("c:\\docs\\*.TXT", 0, true), (Names{"b.txt"}));
  // A drive root has no "." and "..".
  EXPECT_EQ(All("C:\\*.*", platform::kAttrDirectory, false),
            (Names{"Docs", "Documents and Settings", "Program Files", "Windows"}));
}

TEST_F(SimFind, ExactNamesAndFailures) {
  using Names = std::vector<std::string>;
  // A pattern without wildcards finds the entry itself and returns its stored spelling, Sub rather
  // than sub. A file fails the directory mask. A trailing separator, a missing folder, a file used
  // as a folder and a missing drive all give nothing.
  EXPECT_EQ(All("C:\\docs\\sub", platform::kAttrDirectory, false), (Names{"Sub"}));
  EXPECT_EQ(All("C:\\Docs\\b.txt", platform::kAttrDirectory, false), Names{});
  EXPECT_EQ(All("C:\\Docs\\Sub\\", platform::kAttrDirectory, false), Names{});
  EXPECT_EQ(All("C:\\None\\*.*", 0, false), Names{});
  EXPECT_EQ(All("C:\\Docs\\b.txt\\*.*", platform::kAttrDirectory, false), Names{});
  EXPECT_EQ(All("Q:\\*.*", 0, false), Names{});
  EXPECT_EQ(All("C:\\Docs\\Sub\\*.*", 0, true), Names{});
}

// A repeated non-empty pattern restarts at the first name instead of going on. CloseFind clears
// the handle, after which an empty pattern again gives nothing.
TEST_F(SimFind, ANewPatternRestartsAndAnEmptyOneWithoutSearchGivesNothing) {
  platform::FindSearch search;
  EXPECT_EQ(platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search), "");
  EXPECT_EQ(platform::FindFiles("C:\\Docs\\*.*", platform::kNoMask, platform::kFilesOnly, search), "A.doc");
  EXPECT_EQ(platform::FindFiles("C:\\Docs\\*.*", platform::kNoMask, platform::kFilesOnly, search), "A.doc");
  EXPECT_EQ(platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search), "b.txt");
  platform::CloseFind(search);
  EXPECT_EQ(search.handle, nullptr);
  EXPECT_EQ(platform::FindFiles("", platform::kNoMask, platform::kFilesOnly, search), "");
}

TEST_F(SimFind, GbkNamesComeBackAsGbk) {
  // Gbk turns the literal into GBK bytes, the form the platform calls take and FindFiles returns.
  sim::PutFile(Gbk("C:\\Docs\\Sub\\我的文档.txt"), "x");
  platform::FindSearch search;
  EXPECT_EQ(platform::FindFiles("C:\\Docs\\Sub\\*.*", platform::kNoMask, platform::kFilesOnly, search),
            Gbk("我的文档.txt"));
  platform::CloseFind(search);
}

TEST_F(SimFind, ANameWithACharacterOutsideGb2312IsListedAsWindowsListsIt) {
  const std::string name = Gbk("資料.txt");  // 資 is in GBK only
  sim::PutFile(Gbk("C:\\Docs\\Sub\\") + name, "x");
  ASSERT_TRUE(platform::FileExists(Gbk("C:\\Docs\\Sub\\") + name));
  EXPECT_EQ(All("C:\\Docs\\Sub\\*.*", 0, true), std::vector<std::string>{name});
}

// A search reads each entry's kind from the folder listing: whatever the kind, a mask finds
// exactly the entries whose attributes, as FileGetAttributes gives them, have one of its bits.
class SimFindKinds : public SimFind {
 protected:
  void SetUp() override {
    SimFind::SetUp();
    sim::PutFile("C:\\Docs\\Kinds\\plain.txt", "p");
    sim::PutFile("C:\\Docs\\Kinds\\Locked.txt", "r");
    sim::PutFolder("C:\\Docs\\Kinds\\folder");
    sim::PutFolder("C:\\Docs\\Kinds\\Hidden Folder");
    sim::PutJunction("C:\\Docs\\Kinds\\junction", "C:\\Docs\\Sub");
    sim::PutJunction("C:\\Docs\\Kinds\\dangling junction", "C:\\Docs\\Gone");
    // Two plain symlinks are made directly on the host through HostPath: one to an existing file
    // and one to a name that never exists.
    const std::filesystem::path host = sim::HostPath("C:\\Docs\\Kinds");
    std::filesystem::create_symlink(sim::HostPath("C:\\Docs\\b.txt"), host / "file link");
    std::filesystem::create_symlink(host / "nothing", host / "dangling link");
    platform::FileSetAttributes("C:\\Docs\\Kinds\\Locked.txt",
                                platform::kAttrReadOnly | platform::kAttrHidden);
    platform::FileSetAttributes("C:\\Docs\\Kinds\\Hidden Folder",
                                platform::kAttrHidden | platform::kAttrSystem);
    // A mask of kInvalidAttributes finds all ten entries: the eight made here plus . and .., which
    // the other tests compare against.
    every_ = All("C:\\Docs\\Kinds\\*.*", platform::kInvalidAttributes, false);
    ASSERT_EQ(every_.size(), 10u);
  }

  // The entries whose attributes pass.
  template <typename Passes>
  std::vector<std::string> Having(Passes passes) const {
    std::vector<std::string> names;
    for (const std::string& name : every_) {
      // Keeps every_'s order, so the result compares directly with a search's list.
      if (passes(platform::FileGetAttributes("C:\\Docs\\Kinds\\" + name))) names.push_back(name);
    }
    return names;
  }

 private:
  std::vector<std::string> every_;
};

using Mask = NamedValue<std::uint32_t>;

class SimFindMask : public SimFindKinds, public ::testing::WithParamInterface<Mask> {};

// Each row checks one bit, so every kind of entry, links and junctions included, must report that
// bit the same way through a search and through FileGetAttributes.
TEST_P(SimFindMask, FindsTheEntriesWhoseAttributesHaveIt) {
  const std::uint32_t mask = GetParam().value;
  EXPECT_EQ(All("C:\\Docs\\Kinds\\*.*", mask, false),
            Having([mask](std::uint32_t attributes) { return (attributes & mask) != 0; }));
}

INSTANTIATE_TEST_SUITE_P(Attributes, SimFindMask,
                         ::testing::Values(Mask{"Directory", platform::kAttrDirectory},
                                           Mask{"ReparsePoint", platform::kAttrReparsePoint},
                                           Mask{"Hidden", platform::kAttrHidden},
                                           Mask{"System", platform::kAttrSystem},
                                           Mask{"ReadOnly", platform::kAttrReadOnly},
                                           Mask{"Archive", platform::kAttrArchive},
                                           Mask{"Normal", sim::internal::kAttrNormal}),
                         RowName());

// Files-only mode must agree with the directory bit that FileGetAttributes gives, for dangling and
// resolving links alike.
TEST_F(SimFindKinds, FilesOnlyModeFindsTheEntriesThatAreNoDirectory) {
  EXPECT_EQ(All("C:\\Docs\\Kinds\\*.*", 0, true),
            Having([](std::uint32_t attributes) { return (attributes & platform::kAttrDirectory) == 0; }));
}

}  // namespace
