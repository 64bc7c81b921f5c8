/*
 * Checks the GBK-aware text helpers in gbk_text.h against row tables: search, replace, trim,
 * split, byte cuts, case changes and comparison. The rule running through every table is that the
 * second byte of a two-byte character is never matched, trimmed, split at or case-changed. The
 * rows therefore put trail bytes that look like ASCII, such as a backslash or a letter, beside the
 * real ASCII character. Positions and starts are 1-based byte counts, and starts of zero or below
 * act as 1.
 */
#include "common/text/gbk_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/test_rows.h"

namespace {

// GBK characters written as bytes.
const std::string kZhong = "\xD6\xD0";           // 中
// A trail byte equal to the path separator is where a plain byte search would split a character.
const std::string kBackslashTrail = "\xD5\x5C";  // 誠: its second byte is "\"
const std::string kLetterTrail = "\xB0\x61";     // 癮: its second byte is "a"
const std::string kCapitalTrail = "\xB0\x41";    // 癆: its second byte is "A"
// This matters for TrimText: the full-width blank is A1 A1, so a scan from the end must not pair
// this trail byte with a following lone A1.
const std::string kTrailA1 = "\xB0\xA1";         // 啊: its second byte is A1
const std::string kFullWidthBlank = "\xA1\xA1";  // 　

// start is the 1-based byte where the search begins; expected is the 1-based match position or -1.
struct FindCase {
  const char* name;
  std::string text;
  std::string part;
  int start;
  bool ignore_case;
  int expected;
};

// Matches count only at character starts. In "across two characters", the bytes D0 D6 do occur at
// bytes 2 and 3, but they straddle two characters, so the result is -1. In "start inside a
// character", start 2 falls inside the first character, and the match is found at byte 3.
const FindCase kFindCases[] = {
    {"ASCII", "abc", "b", 1, false, 2},
    {"from a later start", "abcabc", "b", 3, false, 5},
    {"start zero counts as one", "abcabc", "b", 0, false, 2},
    {"negative start counts as one", "abcabc", "b", -5, false, 2},
    {"at the start position", "abc", "c", 3, false, 3},
    {"start past the end", "abc", "c", 4, false, -1},
    {"absent part", "abc", "x", 1, false, -1},
    {"empty part", "abc", "", 1, false, -1},
    {"part longer than the text", "ab", "abc", 1, false, -1},
    {"ignoring case", "ABC", "bc", 1, true, 2},
    {"minding case", "ABC", "bc", 1, false, -1},
    {"backslash trail byte", kBackslashTrail, "\\", 1, false, -1},
    {"backslash after a character", kBackslashTrail + "\\", "\\", 1, false, 3},
    {"letter trail byte", kLetterTrail, "a", 1, false, -1},
    {"letter trail byte ignoring case", kLetterTrail, "A", 1, true, -1},
    {"letter after a character ignoring case", kLetterTrail + "A", "a", 1, true, 3},
    {"characters differing in trail letter case", kLetterTrail, kCapitalTrail, 1, true, -1},
    {"across two characters", kZhong + kZhong, "\xD0\xD6", 1, false, -1},
    {"start inside a character", kZhong + kZhong, kZhong, 2, false, 3},
    {"Chinese and a letter ignoring case", "x" + kZhong + "Y", kZhong + "y", 1, true, 2},
};

class FindTextTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTextTest, FindsAtCharacterBoundariesOnly) {
  const FindCase& c = GetParam();
  EXPECT_EQ(FindText(c.text, c.part, c.start, c.ignore_case), c.expected)
      << "text [" << c.text << "] part [" << c.part << "] start " << c.start;
}

INSTANTIATE_TEST_SUITE_P(Texts, FindTextTest, ::testing::ValuesIn(kFindCases), RowName());

// count limits how many matches are replaced, with -1 for all and 0 for none. case_sensitive has
// the opposite sense of FindText's ignore_case.
struct ReplaceCase {
  const char* name;
  std::string text;
  std::string search;
  std::string replacement;
  int start;
  int count;
  bool case_sensitive;
  std::string expected;
};

// Replaced text is not searched again, so "aa" with a replaced by aa gives "aaaa" rather than
// looping. Matches before start stay, as "from a later start" shows.
const ReplaceCase kReplaceCases[] = {
    {"every match", "aXbXc", "X", "--", 1, -1, true, "a--b--c"},
    {"one match", "aXbXc", "X", "--", 1, 1, true, "a--bXc"},
    {"from a later start", "aXbXc", "X", "--", 3, -1, true, "aXb--c"},
    {"negative start", "aXbXc", "X", "--", -2, -1, true, "a--b--c"},
    {"count zero", "aXbXc", "X", "--", 1, 0, true, "aXbXc"},
    {"empty search", "aXbXc", "", "--", 1, -1, true, "aXbXc"},
    {"empty text", "", "X", "--", 1, -1, true, ""},
    {"start past the end", "aXbXc", "X", "--", 6, -1, true, "aXbXc"},
    {"start at the last character", "aXbXc", "X", "--", 5, -1, true, "aXbXc"},
    {"minding case", "aXbxc", "x", "-", 1, -1, true, "aXb-c"},
    {"ignoring case", "aXbxc", "x", "-", 1, -1, false, "a-b-c"},
    {"replacement holding the search", "aa", "a", "aa", 1, -1, true, "aaaa"},
    {"empty replacement", "abab", "ab", "", 1, -1, true, ""},
    {"backslash trail byte", "C:\\" + kBackslashTrail + "\\", "\\", "/", 1, -1, true,
     "C:/" + kBackslashTrail + "/"},
    {"letter trail byte", kLetterTrail + "a", "a", "b", 1, -1, true, kLetterTrail + "b"},
    {"letter trail byte ignoring case", kLetterTrail + "A", "a", "b", 1, -1, false, kLetterTrail + "b"},
    {"Chinese search", kZhong + "\xB9\xFA", kZhong, "x", 1, -1, true, "x\xB9\xFA"},
    {"header name minding case", "RefererNo: 1\r\nrefererno", "RefererNo", "", 1, -1, true,
     ": 1\r\nrefererno"},
};

class ReplaceSubTextTest : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceSubTextTest, ReplacesWholeCharactersWithinStartAndCount) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(ReplaceSubText(c.text, c.search, c.replacement, c.start, c.count, c.case_sensitive), c.expected)
      << "text [" << c.text << "] search [" << c.search << "] start " << c.start << " count " << c.count;
}

INSTANTIATE_TEST_SUITE_P(Texts, ReplaceSubTextTest, ::testing::ValuesIn(kReplaceCases), RowName());

struct TrimCase {
  const char* name;
  std::string text;
  std::string expected;
};

// ASCII whitespace and the two-byte full-width blank are both trimmed at each end, while blanks
// between characters stay.
const TrimCase kTrimCases[] = {
    {"half-width blanks", "  a b  ", "a b"},
    {"tabs and line ends", "\t\r\na\n", "a"},
    {"full-width blanks", kFullWidthBlank + " a" + kFullWidthBlank, "a"},
    {"full-width blanks between characters",
     kFullWidthBlank + kZhong + kFullWidthBlank + kZhong + kFullWidthBlank,
     kZhong + kFullWidthBlank + kZhong},
    {"only blanks", "   " + kFullWidthBlank, ""},
    {"empty", "", ""},
    {"Chinese before a full-width blank", kTrailA1 + kFullWidthBlank, kTrailA1},
    // The last two bytes are A1 A1, but they are the end of 啊 and a lone A1: no blank.
    {"A1 trail byte before a lone A1", kTrailA1 + "\xA1", kTrailA1 + "\xA1"},
};

class TrimTextTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTextTest, DropsHalfAndFullWidthBlanksAtBothEnds) {
  EXPECT_EQ(TrimText(GetParam().text), GetParam().expected) << "[" << GetParam().text << "]";
}

INSTANTIATE_TEST_SUITE_P(Texts, TrimTextTest, ::testing::ValuesIn(kTrimCases), RowName());

struct SplitCase {
  const char* name;
  std::string text;
  std::string separator;
  std::vector<std::string> expected;
};

// Inner and leading empty pieces are kept, but only one trailing empty piece is dropped: "a|"
// gives {"a"} and "a||" gives {"a", ""}. A lone "|" gives one empty piece and empty text gives
// none. An empty separator leaves the text whole.
const SplitCase kSplitCases[] = {
    {"three pieces", "a|b|c", "|", {"a", "b", "c"}},
    {"inner empty piece", "a||c", "|", {"a", "", "c"}},
    {"leading empty piece", "|a", "|", {"", "a"}},
    {"trailing separator", "a|", "|", {"a"}},
    {"two trailing separators", "a||", "|", {"a", ""}},
    {"separator only", "|", "|", {""}},
    {"empty text", "", "|", {}},
    {"no separator", "abc", "|", {"abc"}},
    {"empty separator", "abc", "", {"abc"}},
    {"two-byte separator", "a\r\nb\r\n", "\r\n", {"a", "b"}},
    {"backslash trail byte", kBackslashTrail + "\\x", "\\", {kBackslashTrail, "x"}},
};

class SplitTextTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextTest, KeepsInnerEmptyPiecesAndDropsOneTrailingEmptyPiece) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(SplitText(c.text, c.separator), c.expected) << "[" << c.text << "] at [" << c.separator << "]";
}

INSTANTIATE_TEST_SUITE_P(Texts, SplitTextTest, ::testing::ValuesIn(kSplitCases), RowName());

// Lengths count bytes, so a Chinese character is 2. MiddleText's start is 1-based with 0 acting as
// 1, and counts running past the end are cut rather than failing.
TEST(PieceTextTest, CountsBytesAndCutsAtTheEnds) {
  EXPECT_EQ(LeftText("abcdef", 2), "ab");
  EXPECT_EQ(LeftText("abcdef", 10), "abcdef");
  EXPECT_EQ(LeftText("abcdef", 0), "");
  EXPECT_EQ(LeftText("abcdef", -1), "");
  EXPECT_EQ(LeftText(kZhong + "a", 2), kZhong);
  EXPECT_EQ(RightText("abcdef", 2), "ef");
  EXPECT_EQ(RightText("abcdef", 10), "abcdef");
  EXPECT_EQ(RightText("abcdef", 0), "");
  EXPECT_EQ(RightText("a" + kZhong, 2), kZhong);
  EXPECT_EQ(MiddleText("abcdef", 2, 3), "bcd");
  EXPECT_EQ(MiddleText("abcdef", 5, 10), "ef");
  EXPECT_EQ(MiddleText("abcdef", 7, 1), "");
  EXPECT_EQ(MiddleText("abcdef", 0, 2), "ab");
  EXPECT_EQ(MiddleText("abcdef", 2, 0), "");
  EXPECT_EQ(TextLength(kZhong + "a"), 3);
  EXPECT_EQ(TextLength(""), 0);
}

// Only ASCII letters change: trail bytes in the letter range stay. '@', '[', '`' and '{', the
// bytes next to the letter ranges, are left alone.
TEST(CaseTest, ChangesAsciiLettersButNeverTrailBytes) {
  EXPECT_EQ(ToLowerCase("ABC" + kCapitalTrail + "Z"), "abc" + kCapitalTrail + "z");
  EXPECT_EQ(ToUpperCase("abc" + kLetterTrail + "z"), "ABC" + kLetterTrail + "Z");
  EXPECT_EQ(ToLowerCase("Http://A.B/@[`{"), "http://a.b/@[`{");
}

// expected is only the sign; the test folds CompareText's result to -1, 0 or 1.
struct CompareCase {
  const char* name;
  std::string a;
  std::string b;
  bool ignore_case;
  int expected;
};

// Bytes compare as unsigned, so a GBK lead byte sorts after 'a'. A proper prefix sorts first.
const CompareCase kCompareCases[] = {
    {"less", "a", "b", false, -1},
    {"greater", "b", "a", false, 1},
    {"equal", "a", "a", false, 0},
    {"prefix is less", "a", "ab", false, -1},
    {"longer is greater", "ab", "a", false, 1},
    {"both empty", "", "", false, 0},
    {"folded case", "ABC", "abc", true, 0},
    {"unfolded case", "ABC", "abc", false, -1},
    {"Chinese after ASCII", kZhong, "a", false, 1},
    {"trail letters are not folded", kCapitalTrail, kLetterTrail, true, -1},
    {"Chinese then a folded letter", kZhong + "A", kZhong + "a", true, 0},
};

class CompareTextTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTextTest, ComparesBytesAndFoldsOnlyAsciiLetters) {
  const CompareCase& c = GetParam();
  const int result = CompareText(c.a, c.b, c.ignore_case);
  // (result > 0) - (result < 0) maps any positive value to 1 and any negative value to -1, so
  // CompareText need only return the right sign.
  EXPECT_EQ((result > 0) - (result < 0), c.expected) << "[" << c.a << "] vs [" << c.b << "]";
}

INSTANTIATE_TEST_SUITE_P(Texts, CompareTextTest, ::testing::ValuesIn(kCompareCases), RowName());

}  // namespace
