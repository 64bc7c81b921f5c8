/*
 * Tests INI reading and writing on the simulated PC against the Windows profile calls.
 * ReadIniValue is checked for name matching, trimming, quote removal, line endings and fallbacks.
 * WriteIniValue is checked for where it puts replaced and new keys, and for when it refuses a
 * write. Another test covers the cache that keeps a parsed file until it changes. Each test starts
 * from sim::ResetPc, seeds files with sim::PutFile, and checks results through the platform calls,
 * sim::GetFile or sim::FileWrites.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "common/platform/files.h"
#include "common/platform/ini.h"
#include "common/platform/sim/sim_pc.h"
#include "common/tests/test_rows.h"
#include "common/text/encoding.h"

namespace {

class SimIni : public testing::Test {
 protected:
  void SetUp() override { sim::ResetPc(); }
};

// One row of the read table: the row's name, the section, key and fallback passed to ReadIniValue,
// and the value expected back.
struct ReadCase {
  const char* name;
  const char* section;
  const char* key;
  const char* fallback;
  const char* value;
};

class SimIniRead : public SimIni, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SimIniRead, IsAsGetPrivateProfileStringDoes) {
  // One file mixes CRLF, bare LF and bare CR line endings, blanks around names and values, both
  // kinds of quotes, an unclosed quote, an empty value and a line with no equals sign, so every
  // row reads from the same text.
  sim::PutFile("C:\\c.ini",
               "[list]\r\n"
               "list=win7|xp\r\n"
               "  [ Win7 ]  \r\n"
               "  Name =  Windows 7  \r\n"
               "quoted=\"  q  \"\r\n"
               "single='s'\r\n"
               "half=\"h\r\n"
               "empty=\r\n"
               "novalue\n"
               "lf=yes\n"
               "[other]\r"
               "name=other\r");
  const ReadCase& c = GetParam();
  EXPECT_EQ(platform::ReadIniValue("C:\\c.ini", c.section, c.key, c.fallback), c.value);
}

// The "empty" row passes a fallback of "d" and expects an empty string: a key that exists with no
// value does not fall back. The "novalue" row does fall back, because a line without an equals
// sign is no key.
INSTANTIATE_TEST_SUITE_P(
    Values, SimIniRead,
    ::testing::Values(ReadCase{"NamesInOtherCase", "LIST", "List", "", "win7|xp"},
                      ReadCase{"BlanksAroundNamesAndValue", "win7", "name", "", "Windows 7"},
                      ReadCase{"DoubleQuotesTakenOff", "win7", "quoted", "", "  q  "},
                      ReadCase{"SingleQuotesTakenOff", "win7", "single", "", "s"},
                      ReadCase{"UnclosedQuoteKept", "win7", "half", "", "\"h"},
                      ReadCase{"EmptyValue", "win7", "empty", "d", ""},
                      ReadCase{"LineWithoutEqualsSign", "win7", "novalue", "d", "d"},
                      ReadCase{"LineFeedEndings", "win7", "lf", "", "yes"},
                      ReadCase{"CarriageReturnEndings", "other", "name", "", "other"},
                      ReadCase{"MissingKeyFallbackTrimmed", "win7", "missing", "fallback  ", "fallback"},
                      ReadCase{"MissingSection", "missing", "name", "", ""}),
    RowName());

// A file that does not exist gives the fallback, just as a missing key does.
TEST_F(SimIni, MissingFileGivesTheFallback) {
  EXPECT_EQ(platform::ReadIniValue("C:\\none.ini", "list", "list", "dflt"), "dflt");
}

TEST_F(SimIni, LongValuesAreCutToTheBuffer) {
  sim::PutFile("C:\\c.ini", "[s]\r\nk=" + std::string(20000, 'v') + "\r\n");
  // A 20000-character value comes back as kIniValueBuffer - 1 characters, so the read is cut one
  // short of the buffer size.
  EXPECT_EQ(platform::ReadIniValue("C:\\c.ini", "s", "k"), std::string(platform::kIniValueBuffer - 1, 'v'));
}

TEST_F(SimIni, WritesReplaceOrAddKeysAndKeepOtherLines) {
  sim::PutFile("C:\\boot.ini",
               "[boot loader]\r\n"
               "timeout=30\r\n"
               "default=multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS\r\n"
               "\r\n"
               "[operating systems]\r\n"
               "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Microsoft Windows XP\" /fastdetect\r\n");
  // Section and key are matched without regard to case. The existing section header keeps its
  // spelling, while the key line is rewritten with the spelling passed in, as "TIMEOUT=5" shows.
  ASSERT_TRUE(platform::WriteIniValue("C:\\boot.ini", "Boot Loader", "TIMEOUT", "5"));
  // A key the section lacks is added after the section's last line, which here is the end of the
  // file.
  ASSERT_TRUE(platform::WriteIniValue("C:\\boot.ini", "operating systems", "C:\\grldr", Gbk("\"澜石\"")));
  ASSERT_TRUE(platform::WriteIniValue("C:\\boot.ini", "boot loader", "default", "C:\\grldr"));
  // An unknown section is appended at the end, with its header followed by the key.
  ASSERT_TRUE(platform::WriteIniValue("C:\\boot.ini", "new", "k", "v"));
  EXPECT_EQ(sim::GetFile("C:\\boot.ini"),
            "[boot loader]\r\n"
            "TIMEOUT=5\r\n"
            "default=C:\\grldr\r\n"
            "\r\n"
            "[operating systems]\r\n"
            "multi(0)disk(0)rdisk(0)partition(1)\\WINDOWS=\"Microsoft Windows XP\" /fastdetect\r\n" +
                Gbk("C:\\grldr=\"澜石\"\r\n") +
                "[new]\r\n"
                "k=v\r\n");
  // Reading back matches the key in another case and strips the surrounding double quotes, leaving
  // the bare GBK text.
  EXPECT_EQ(platform::ReadIniValue("C:\\boot.ini", "operating systems", "c:\\GRLDR"), Gbk("澜石"));
}

TEST_F(SimIni, AKeyGoesAfterTheSectionsLastLine) {
  sim::PutFile("C:\\a.ini", "[a]\r\nx=1\r\n\r\n[b]\r\ny=2");
  ASSERT_TRUE(platform::WriteIniValue("C:\\a.ini", "a", "z", "3"));
  // The new key is placed before the blank line that separates [a] from [b]. The file's
  // unterminated last line also gains a CRLF.
  EXPECT_EQ(sim::GetFile("C:\\a.ini"), "[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n");
}

TEST_F(SimIni, WritesCreateTheFileAndRespectRefusals) {
  ASSERT_TRUE(platform::WriteIniValue("C:\\new.ini", "s", "k", "v"));
  EXPECT_EQ(sim::GetFile("C:\\new.ini"), "[s]\r\nk=v\r\n");
  // A folder that does not exist and a drive that does not exist are both refused.
  EXPECT_FALSE(platform::WriteIniValue("C:\\missing\\new.ini", "s", "k", "v"));
  EXPECT_FALSE(platform::WriteIniValue("Q:\\new.ini", "s", "k", "v"));

  sim::PutFile("C:\\ro.ini", "[s]\r\nk=old\r\n");
  platform::FileSetAttributes("C:\\ro.ini", platform::kAttrReadOnly);
  // Read-only and locked files refuse the write, yet the locked file can still be read and keeps
  // its old value.
  EXPECT_FALSE(platform::WriteIniValue("C:\\ro.ini", "s", "k", "v"));
  sim::PutFile("C:\\locked.ini", "[s]\r\nk=old\r\n");
  sim::SetFileLocked("C:\\locked.ini", true);
  EXPECT_FALSE(platform::WriteIniValue("C:\\locked.ini", "s", "k", "v"));
  EXPECT_EQ(platform::ReadIniValue("C:\\locked.ini", "s", "k"), "old");

  // A hidden system file is written in place and keeps its attributes.
  sim::PutFile("C:\\hs.ini", "[s]\r\n");
  platform::FileSetAttributes("C:\\hs.ini", platform::kAttrHidden | platform::kAttrSystem);
  EXPECT_TRUE(platform::WriteIniValue("C:\\hs.ini", "s", "k", "v"));
  EXPECT_EQ(platform::FileGetAttributes("C:\\hs.ini"),
            platform::kAttrHidden | platform::kAttrSystem | platform::kAttrArchive);
  // Failed writes are not recorded. Only the file that was created and the hidden system file that
  // changed appear, in the order they were written.
  EXPECT_EQ(sim::FileWrites(), (std::vector<std::string>{"C:\\new.ini", "C:\\hs.ini"}));
}

TEST_F(SimIni, TextsEndAtTheirFirstNul) {
  // Each string's explicit length takes in a NUL and what follows it, for example 13 for the path.
  // Path, key, value and fallback are all cut at the first NUL.
  ASSERT_TRUE(platform::WriteIniValue(std::string("C:\\n.ini\0junk", 13), "s", std::string("k\0x", 3),
                                      std::string("v\0w", 3)));
  EXPECT_EQ(sim::GetFile("C:\\n.ini"), "[s]\r\nk=v\r\n");
  EXPECT_EQ(platform::ReadIniValue("C:\\n.ini", "s", "none", std::string("d\0e", 3)), "d");
}

TEST_F(SimIni, AFileNameWithoutFolderIsInTheWindowsFolder) {
  // A bare file name resolves to C:\Windows, for reading and writing alike.
  ASSERT_TRUE(platform::WriteIniValue("win.ini", "s", "k", "v"));
  EXPECT_EQ(sim::GetFile("C:\\Windows\\win.ini"), "[s]\r\nk=v\r\n");
  EXPECT_EQ(platform::ReadIniValue("win.ini", "s", "k"), "v");
}

// A file is kept parsed once its last change lies two seconds back; a change after that, even
// one of the same size, is read again, as are a write through the profile call and a deletion.
// Sections that repeat read from the first.
TEST_F(SimIni, AKeptFileIsReadAgainOnceItChanges) {
  sim::PutFile("C:\\kept.ini", "[a]\r\nv=1\r\n[A]\r\nv=9\r\n");
  // Sleeps past two seconds so that the file's last change is old enough for the parse to be kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_EQ(platform::ReadIniValue("C:\\kept.ini", "a", "v"), "1");
  EXPECT_EQ(platform::ReadIniValue("C:\\kept.ini", "a", "v"), "1");
  // The new content is the same size as the old, yet the changed value is still read.
  sim::PutFile("C:\\kept.ini", "[a]\r\nv=2\r\n[A]\r\nv=9\r\n");
  EXPECT_EQ(platform::ReadIniValue("C:\\kept.ini", "a", "v"), "2");
  ASSERT_TRUE(platform::WriteIniValue("C:\\kept.ini", "a", "v", "3"));
  EXPECT_EQ(platform::ReadIniValue("C:\\kept.ini", "a", "v"), "3");
  ASSERT_TRUE(platform::FileDelete("C:\\kept.ini"));
  EXPECT_EQ(platform::ReadIniValue("C:\\kept.ini", "a", "v", "gone"), "gone");
}

}  // namespace
