#include "common/text/encoding.h"

#include <gtest/gtest.h>

#include "common/text/tests/encoding_cases.h"

namespace {

using namespace encoding_cases;

TEST(GbkTest, ConvertsProgramTextsByteForByte) {
  for (const ProgramTextCase& c : kProgramTexts) EXPECT_EQ(Gbk(c.utf8), c.gbk) << c.utf8;
}

TEST(GbkTest, TheTimeOutTextIs94Bytes) {
  EXPECT_EQ(Gbk(kProgramTexts[1].utf8).size(), 94u);
}

TEST(GbkDeathTest, AbortsOnTextOutsideGbk) {
  EXPECT_DEATH(Gbk("\xF0\x9F\x98\x80"), "GBK");
  EXPECT_DEATH(Gbk("\xE4\xB8"), "GBK");
}

TEST(GbkToUtf8Test, ConvertsAndReplacesBadBytes) {
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\x80"), "中€");
  EXPECT_EQ(GbkToUtf8("a\x81"), "a?");
  EXPECT_EQ(GbkToUtf8(""), "");
}

TEST(Utf16Test, ConvertsBothWays) {
  for (const Utf16Case& c : kUtf16RoundTrips) {
    EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16) << c.gbk;
    EXPECT_EQ(Utf16ToGbk(c.utf16), c.gbk) << c.gbk;
  }
}

TEST(Utf16Test, ReplacesWhatDoesNotConvertWithQuestionMarks) {
  for (const Utf16Case& c : kGbkToUtf16Replacing) EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16) << c.gbk;
  for (const Utf16Case& c : kUtf16ToGbkReplacing) EXPECT_EQ(Utf16ToGbk(c.utf16), c.gbk);
}

TEST(ConvertEncodingTest, ConvertsBetweenGb2312AndUtf8OrGivesEmptyText) {
  for (const ConvertCase& c : kConvertEncodingCases) {
    EXPECT_EQ(ConvertEncoding(c.bytes, c.from, c.to), c.expected) << "[" << c.bytes << "] " << c.from;
  }
}

}  // namespace
