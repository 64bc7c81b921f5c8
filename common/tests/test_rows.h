// Rows of parameterised tests: each carries a readable `name`, which names its test.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A name that is already a test name is kept; a phrase becomes its words run together, each begun
// with a capital, without the characters a test name cannot hold:
// "restore from a path with a blank" -> "RestoreFromAPathWithABlank".
inline std::string TestNameOf(std::string_view text) {
  const auto is_word_character = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  };
  if (text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
      std::string_view::npos) {
    return std::string(text);
  }
  std::string name;
  bool starts_word = true;
  for (const char c : text) {
    if (c == '\'') continue;  // "the backup's restart" -> "TheBackupsRestart"
    if (!is_word_character(c)) {
      starts_word = true;
      continue;
    }
    name += starts_word && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    starts_word = false;
  }
  return name;
}

// A row that is one value and its name.
template <typename Value>
struct NamedValue {
  const char* name;
  Value value;
};

// The name generator for INSTANTIATE_TEST_SUITE_P: RowName() names each row by its `name`.
struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return TestNameOf(info.param.name);
  }
};

// A row that pairs a row of one table with a row of another.
template <typename First, typename Second>
struct RowPair {
  std::string name;
  const First* first;
  const Second* second;
};

// Every row of the first table with every row of the second, named after both.
template <typename First, typename Second, std::size_t kFirsts, std::size_t kSeconds>
std::vector<RowPair<First, Second>> EveryPair(const First (&firsts)[kFirsts],
                                              const Second (&seconds)[kSeconds]) {
  std::vector<RowPair<First, Second>> pairs;
  for (const First& first : firsts) {
    for (const Second& second : seconds) {
      pairs.push_back({std::string(first.name) + ", " + second.name, &first, &second});
    }
  }
  return pairs;
}
