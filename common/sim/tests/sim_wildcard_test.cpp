/*
 * Checks wildcard matching against FindFirstFileA's rules: "*.*" matching every name, "*." only
 * names without an extension, "?" matching nothing before a dot or at the end, ASCII case ignored,
 * and multi-byte UTF-8 characters each matched by one "?".
 */
#include "common/sim/sim_wildcard.h"

#include <gtest/gtest.h>

namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(SimWildcard, MatchesAsFindFirstFileDoes) {
  const WildcardCase cases[] = {
      {"*.*", "a.txt", true},      {"*.*", "README", true},
      {"*.*", ".", true},          {"*.*", "..", true},
      {"*", "a.b.c", true},        {"*.txt", "a.txt", true},
      {"*.txt", "a.b.txt", true},  {"*.txt", "a.txt.bak", false},
      {"*.TXT", "a.txt", true},    {"*.", "README", true},
      {"*.", "a.txt", false},      {"a?c", "abc", true},
      {"a?c", "ac", false},        {"a??", "a", true},
      {"a??.txt", "a.txt", true},  {"a??.txt", "abcd.txt", false},
      {"dmrv", "DMRV", true},      {"dmrv", "dmrv2", false},
      {"备份*", "备份资料", true}, {"备?资料", "备份资料", true},
      {"*.gho", "win7.GHO", true},
  };
  for (const WildcardCase& c : cases) {
    EXPECT_EQ(sim::internal::WildcardPattern(c.pattern).Matches(c.name), c.matches)
        << c.pattern << " / " << c.name;
  }
}

}  // namespace
