/*
 * Checks the GBK conversions against the shared tables in encoding_cases.h. Gbk is held to
 * byte-exact output and to ending the process on text it cannot convert. GbkToUtf8, GbkToUtf16 and
 * Utf16ToGbk turn what does not convert into '?', and round-trip rows must convert both ways
 * unchanged. ConvertEncoding must give empty text whenever a conversion cannot be done, never
 * partial output.
 */
#include "common/text/encoding.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"
#include "common/text/tests/encoding_cases.h"

namespace {

using namespace encoding_cases;

class GbkProgramTextTest : public ::testing::TestWithParam<ProgramTextCase> {};

TEST_P(GbkProgramTextTest, ConvertsByteForByte) {
  EXPECT_EQ(Gbk(GetParam().utf8), GetParam().gbk) << GetParam().utf8;
}

INSTANTIATE_TEST_SUITE_P(Texts, GbkProgramTextTest, ::testing::ValuesIn(kProgramTexts), RowName());

// Row 1 is the time-out text; this pins its GBK length on its own, apart from the hex in the
// table.
TEST(GbkTest, TheTimeOutTextIs94Bytes) {
  EXPECT_EQ(Gbk(kProgramTexts[1].utf8).size(), 94u);
}

// EXPECT_DEATH passes only if the call ends the process and its error output matches "GBK".
TEST(GbkDeathTest, AbortsOnTextOutsideGbk) {
  EXPECT_DEATH(Gbk("\xF0\x9F\x98\x80"), "GBK");
  EXPECT_DEATH(Gbk("\xE4\xB8"), "GBK");
}

TEST(GbkToUtf8Test, ConvertsAndReplacesBadBytes) {
  EXPECT_EQ(GbkToUtf8("\xD6\xD0\x80"), "中€");
  EXPECT_EQ(GbkToUtf8("a\x81"), "a?");
  EXPECT_EQ(GbkToUtf8(""), "");
}

class Utf16RoundTripTest : public ::testing::TestWithParam<Utf16Case> {};

// Checking each row both ways means a row that converts in only one direction fails.
TEST_P(Utf16RoundTripTest, ConvertsBothWays) {
  const Utf16Case& c = GetParam();
  EXPECT_EQ(GbkToUtf16(c.gbk), c.utf16) << c.gbk;
  EXPECT_EQ(Utf16ToGbk(c.utf16), c.gbk) << c.gbk;
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16RoundTripTest, ::testing::ValuesIn(kUtf16RoundTrips), RowName());

// What does not convert becomes question marks.
class GbkToUtf16ReplacingTest : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(GbkToUtf16ReplacingTest, GivesQuestionMarks) {
  EXPECT_EQ(GbkToUtf16(GetParam().gbk), GetParam().utf16) << GetParam().gbk;
}

INSTANTIATE_TEST_SUITE_P(Texts, GbkToUtf16ReplacingTest, ::testing::ValuesIn(kGbkToUtf16Replacing),
                         RowName());

class Utf16ToGbkReplacingTest : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16ToGbkReplacingTest, GivesQuestionMarks) {
  EXPECT_EQ(Utf16ToGbk(GetParam().utf16), GetParam().gbk);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16ToGbkReplacingTest, ::testing::ValuesIn(kUtf16ToGbkReplacing),
                         RowName());

class ConvertEncodingTest : public ::testing::TestWithParam<ConvertCase> {};

TEST_P(ConvertEncodingTest, ConvertsBetweenGb2312AndUtf8OrGivesEmptyText) {
  const ConvertCase& c = GetParam();
  // The streamed bytes and source encoding name the failing row, since several rows share an
  // expected empty result.
  EXPECT_EQ(ConvertEncoding(c.bytes, c.from, c.to), c.expected) << "[" << c.bytes << "] " << c.from;
}

INSTANTIATE_TEST_SUITE_P(Texts, ConvertEncodingTest, ::testing::ValuesIn(kConvertEncodingCases), RowName());

}  // namespace
