#include "common/text/gbk_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GBK characters written as bytes.
const std::string kZhong = "\xD6\xD0";           // 中
const std::string kBackslashTrail = "\xD5\x5C";  // 誠: its second byte is "\"
const std::string kLetterTrail = "\xB0\x61";     // 癮: its second byte is "a"
const std::string kCapitalTrail = "\xB0\x41";    // 癆: its second byte is "A"
const std::string kTrailA1 = "\xB0\xA1";         // 啊: its second byte is A1
const std::string kFullWidthBlank = "\xA1\xA1";  // 　

struct FindCase {
  std::string text;
  std::string part;
  int start;
  bool ignore_case;
  int expected;
};

TEST(FindTextTest, FindsAtCharacterBoundariesOnly) {
  const std::vector<FindCase> cases = {
      {"abc", "b", 1, false, 2},
      {"abcabc", "b", 3, false, 5},
      {"abcabc", "b", 0, false, 2},
      {"abcabc", "b", -5, false, 2},
      {"abc", "c", 3, false, 3},
      {"abc", "c", 4, false, -1},
      {"abc", "x", 1, false, -1},
      {"abc", "", 1, false, -1},
      {"ab", "abc", 1, false, -1},
      {"ABC", "bc", 1, true, 2},
      {"ABC", "bc", 1, false, -1},
      {kBackslashTrail, "\\", 1, false, -1},
      {kBackslashTrail + "\\", "\\", 1, false, 3},
      {kLetterTrail, "a", 1, false, -1},
      {kLetterTrail, "A", 1, true, -1},
      {kLetterTrail + "A", "a", 1, true, 3},
      {kLetterTrail, kCapitalTrail, 1, true, -1},
      {kZhong + kZhong, "\xD0\xD6", 1, false, -1},
      {kZhong + kZhong, kZhong, 2, false, 3},
      {"x" + kZhong + "Y", kZhong + "y", 1, true, 2},
  };
  for (const FindCase& c : cases) {
    EXPECT_EQ(FindText(c.text, c.part, c.start, c.ignore_case), c.expected)
        << "text [" << c.text << "] part [" << c.part << "] start " << c.start;
  }
}

struct ReplaceCase {
  std::string text;
  std::string search;
  std::string replacement;
  int start;
  int count;
  bool case_sensitive;
  std::string expected;
};

TEST(ReplaceSubTextTest, ReplacesWholeCharactersWithinStartAndCount) {
  const std::vector<ReplaceCase> cases = {
      {"aXbXc", "X", "--", 1, -1, true, "a--b--c"},
      {"aXbXc", "X", "--", 1, 1, true, "a--bXc"},
      {"aXbXc", "X", "--", 3, -1, true, "aXb--c"},
      {"aXbXc", "X", "--", -2, -1, true, "a--b--c"},
      {"aXbXc", "X", "--", 1, 0, true, "aXbXc"},
      {"aXbXc", "", "--", 1, -1, true, "aXbXc"},
      {"", "X", "--", 1, -1, true, ""},
      {"aXbXc", "X", "--", 6, -1, true, "aXbXc"},
      {"aXbXc", "X", "--", 5, -1, true, "aXbXc"},
      {"aXbxc", "x", "-", 1, -1, true, "aXb-c"},
      {"aXbxc", "x", "-", 1, -1, false, "a-b-c"},
      {"aa", "a", "aa", 1, -1, true, "aaaa"},
      {"abab", "ab", "", 1, -1, true, ""},
      {"C:\\" + kBackslashTrail + "\\", "\\", "/", 1, -1, true, "C:/" + kBackslashTrail + "/"},
      {kLetterTrail + "a", "a", "b", 1, -1, true, kLetterTrail + "b"},
      {kLetterTrail + "A", "a", "b", 1, -1, false, kLetterTrail + "b"},
      {kZhong + "\xB9\xFA", kZhong, "x", 1, -1, true, "x\xB9\xFA"},
      {"RefererNo: 1\r\nrefererno", "RefererNo", "", 1, -1, true, ": 1\r\nrefererno"},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(ReplaceSubText(c.text, c.search, c.replacement, c.start, c.count, c.case_sensitive), c.expected)
        << "text [" << c.text << "] search [" << c.search << "] start " << c.start << " count " << c.count;
  }
}

TEST(TrimTextTest, DropsHalfAndFullWidthBlanksAtBothEnds) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"  a b  ", "a b"},
      {"\t\r\na\n", "a"},
      {kFullWidthBlank + " a" + kFullWidthBlank, "a"},
      {kFullWidthBlank + kZhong + kFullWidthBlank + kZhong + kFullWidthBlank,
       kZhong + kFullWidthBlank + kZhong},
      {"   " + kFullWidthBlank, ""},
      {"", ""},
      {kTrailA1 + kFullWidthBlank, kTrailA1},
      // The last two bytes are A1 A1, but they are the end of 啊 and a lone A1: no blank.
      {kTrailA1 + "\xA1", kTrailA1 + "\xA1"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(TrimText(text), expected) << "[" << text << "]";
}

TEST(SplitTextTest, KeepsInnerEmptyPiecesAndDropsOneTrailingEmptyPiece) {
  using Pieces = std::vector<std::string>;
  const std::vector<std::tuple<std::string, std::string, Pieces>> cases = {
      {"a|b|c", "|", {"a", "b", "c"}},
      {"a||c", "|", {"a", "", "c"}},
      {"|a", "|", {"", "a"}},
      {"a|", "|", {"a"}},
      {"a||", "|", {"a", ""}},
      {"|", "|", {""}},
      {"", "|", {}},
      {"abc", "|", {"abc"}},
      {"abc", "", {"abc"}},
      {"a\r\nb\r\n", "\r\n", {"a", "b"}},
      {kBackslashTrail + "\\x", "\\", {kBackslashTrail, "x"}},
  };
  for (const auto& [text, separator, expected] : cases) {
    EXPECT_EQ(SplitText(text, separator), expected) << "[" << text << "] at [" << separator << "]";
  }
}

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

TEST(CaseTest, ChangesAsciiLettersButNeverTrailBytes) {
  EXPECT_EQ(ToLowerCase("ABC" + kCapitalTrail + "Z"), "abc" + kCapitalTrail + "z");
  EXPECT_EQ(ToUpperCase("abc" + kLetterTrail + "z"), "ABC" + kLetterTrail + "Z");
  EXPECT_EQ(ToLowerCase("Http://A.B/@[`{"), "http://a.b/@[`{");
}

TEST(CompareTextTest, ComparesBytesAndFoldsOnlyAsciiLetters) {
  const std::vector<std::tuple<std::string, std::string, bool, int>> cases = {
      {"a", "b", false, -1},
      {"b", "a", false, 1},
      {"a", "a", false, 0},
      {"a", "ab", false, -1},
      {"ab", "a", false, 1},
      {"", "", false, 0},
      {"ABC", "abc", true, 0},
      {"ABC", "abc", false, -1},
      {kZhong, "a", false, 1},
      {kCapitalTrail, kLetterTrail, true, -1},
      {kZhong + "A", kZhong + "a", true, 0},
  };
  for (const auto& [a, b, ignore_case, expected] : cases) {
    const int result = CompareText(a, b, ignore_case);
    EXPECT_EQ((result > 0) - (result < 0), expected) << "[" << a << "] vs [" << b << "]";
  }
}

}  // namespace
