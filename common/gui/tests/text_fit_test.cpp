#include "common/gui/text_fit.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/tests/test_rows.h"

namespace {

// A label of the check pages, 178 x 32 pixels, holding a text of `characters` full-width
// characters, wrapped as DrawText wraps them: a size of n points is n * 4 / 3 pixels a
// character and a line is 1.25 times as high.
struct CheckLabel {
  int characters;
  bool operator()(int size) const {
    const int pixels = size * 4 / 3;
    const int per_line = 178 / pixels;
    const int lines = (characters + per_line - 1) / per_line;
    return lines * pixels * 5 / 4 <= 32;
  }
};

struct FitCase {
  const char* name;
  int characters;
  int size;
  int expected;
};

class TextFitCaseTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitCaseTest, ATextIsShrunkOnlyAsFarAsItsBoxNeeds) {
  const FitCase& c = GetParam();
  EXPECT_EQ(gui::FittingTextSize(c.size, 8, CheckLabel{c.characters}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFitCaseTest,
    ::testing::Values(FitCase{"a caption that fits keeps its size", 8, 12, 12},
                      FitCase{"a failure text of two lines at its size shrinks to fit them", 14, 12, 10},
                      FitCase{"a text too long for any readable size stops at the smallest", 60, 12, 8},
                      FitCase{"a size below the smallest is left as it is", 60, 7, 7}),
    RowName());

TEST(TextFitTest, NoSizeBelowTheSmallestIsTried) {
  std::vector<int> tried;
  gui::FittingTextSize(12, 8, [&tried](int size) {
    tried.push_back(size);
    return false;
  });
  EXPECT_EQ(tried, (std::vector<int>{12, 11, 10, 9}));
}

}  // namespace
