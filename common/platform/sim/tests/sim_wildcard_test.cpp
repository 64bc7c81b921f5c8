/*
 * Checks WildcardPattern::Matches against rows of a pattern, a file name and the expected answer,
 * following the rules FindFirstFile applies. The rows cover "*.*" matching names without a dot and
 * the dot folders, and "*." matching only names without an extension. They also check that "?" may
 * match nothing before a dot or at the end, that ASCII case is ignored, and that wildcards work
 * next to Chinese text.
 */
#include "common/platform/sim/sim_wildcard.h"

#include <gtest/gtest.h>

#include "common/tests/test_rows.h"

namespace {

// matches is the expected answer for pattern against file_name.
struct WildcardCase {
  const char* name;
  const char* pattern;
  const char* file_name;
  bool matches;
};

class SimWildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(SimWildcard, MatchesAsFindFirstFileDoes) {
  const WildcardCase& c = GetParam();
  // A pattern is built fresh for each row, and a failure prints both the pattern and the name.
  EXPECT_EQ(sim::internal::WildcardPattern(c.pattern).Matches(c.file_name), c.matches)
      << c.pattern << " / " << c.file_name;
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, SimWildcard,
    ::testing::Values(WildcardCase{"star dot star, a name with an extension", "*.*", "a.txt", true},
                      WildcardCase{"star dot star, a name without extension", "*.*", "README", true},
                      WildcardCase{"star dot star, the dot folder", "*.*", ".", true},
                      WildcardCase{"star dot star, the parent folder", "*.*", "..", true},
                      WildcardCase{"star, several dots", "*", "a.b.c", true},
                      WildcardCase{"extension", "*.txt", "a.txt", true},
                      WildcardCase{"extension after two dots", "*.txt", "a.b.txt", true},
                      WildcardCase{"extension not at the end", "*.txt", "a.txt.bak", false},
                      WildcardCase{"extension in other case", "*.TXT", "a.txt", true},
                      WildcardCase{"star dot, no extension", "*.", "README", true},
                      WildcardCase{"star dot, an extension", "*.", "a.txt", false},
                      WildcardCase{"question mark", "a?c", "abc", true},
                      WildcardCase{"question mark for nothing inside", "a?c", "ac", false},
                      WildcardCase{"question marks at the end", "a??", "a", true},
                      WildcardCase{"question marks before the dot", "a??.txt", "a.txt", true},
                      WildcardCase{"too many characters for the question marks", "a??.txt", "abcd.txt",
                                   false},
                      WildcardCase{"plain name in other case", "dmrv", "DMRV", true},
                      WildcardCase{"plain name with more after it", "dmrv", "dmrv2", false},
                      WildcardCase{"Chinese and star", "备份*", "备份资料", true},
                      WildcardCase{"Chinese and question mark", "备?资料", "备份资料", true},
                      WildcardCase{"image extension in other case", "*.gho", "win7.GHO", true}),
    RowName());

}  // namespace
