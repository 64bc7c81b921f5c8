/*
 * Checks ReplaceTextPairs, which passes a text through up to five search-and-replacement pairs in
 * turn. In the rows, the options give, in order, a count limit for each pair (-1 for no limit), a
 * 1-based start position and case sensitivity. The last test covers its three-argument form.
 */
#include "userdata/text_pairs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/tests/test_rows.h"

namespace {

struct PairsCase {
  const char* name;
  std::string text;
  TextPairsOptions options;
  std::array<std::pair<std::string_view, std::string_view>, 5> pairs;
  std::string expected;
};

// In the chain row, a becomes b, then c, then dd, then ee, then f, so each pair scans the result
// of the one before. With start 3, "aXaXa" keeps its first a and changes the a's at positions 3
// and 5. Unused pairs in the five-slot array have empty searches, which change nothing.
std::vector<PairsCase> PairsCases() {
  const std::string gbk_trail_5c = "\x81\x5C";  // a two-byte character whose second byte is "\"
  return {
      {"case ignored by default",
       "c:\\DOCS\\a\\b.txt",
       {},
       {{{"C:\\Docs\\", "D:\\Backup\\Docs\\"}}},
       "D:\\Backup\\Docs\\a\\b.txt"},
      {"folder without its last backslash does not match",
       "C:\\Docs",
       {},
       {{{"C:\\Docs\\", "D:\\B\\"}}},
       "C:\\Docs"},
      {"every occurrence, anywhere", "xC:\\D\\yC:\\D\\", {}, {{{"C:\\D\\", "E:\\"}}}, "xE:\\yE:\\"},
      {"each pair works on the result of the one before",
       "a",
       {},
       {{{"a", "b"}, {"b", "c"}, {"c", "dd"}, {"d", "e"}, {"ee", "f"}}},
       "f"},
      {"a pair with an empty search changes nothing", "abc", {}, {{{"", "x"}, {"b", "B"}}}, "aBc"},
      {"count limits each pair", "aXaXa", {1, 1, false}, {{{"a", "b"}, {"X", "-"}}}, "b-aXa"},
      {"start position", "aXaXa", {-1, 3, false}, {{{"a", "b"}}}, "aXbXb"},
      {"start 0 counts as 1", "aXa", {-1, 0, false}, {{{"a", "b"}}}, "bXb"},
      {"start beyond the end", "aXa", {-1, 9, false}, {{{"a", "b"}}}, "aXa"},
      {"case sensitive", "ABC abc", {-1, 1, true}, {{{"abc", "x"}}}, "ABC x"},
      {"a trail byte is never taken for a backslash",
       gbk_trail_5c + "a\\b",
       {},
       {{{"\\", "/"}}},
       gbk_trail_5c + "a/b"},
  };
}

class ReplaceTextPairsCaseTest : public ::testing::TestWithParam<PairsCase> {};

// Each row is one call, with its options and pairs passed as given.
TEST_P(ReplaceTextPairsCaseTest, GivesTheExpectedText) {
  const PairsCase& c = GetParam();
  EXPECT_EQ(ReplaceTextPairs(c.text, c.options, c.pairs), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReplaceTextPairsCaseTest, ::testing::ValuesIn(PairsCases()), RowName());

// Without options, every occurrence is replaced and case is ignored, so both "c:\docs\" and
// "C:\DOCS\" are replaced.
TEST(ReplaceTextPairsTest, WorkersFormReplacesEveryOccurrenceIgnoringCase) {
  EXPECT_EQ(ReplaceTextPairs("c:\\docs\\X\\C:\\DOCS\\", "C:\\Docs\\", "D:\\T\\"), "D:\\T\\X\\D:\\T\\");
}

}  // namespace
