// Replacing up to five search texts in turn, as the copy workers turn a source path into its
// target path.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

struct TextPairsOptions {
  int count = -1;  // occurrences replaced per pair; below 0 every one
  int start = 1;   // position from 1 where the searches begin; 0 counts as 1
  bool case_sensitive = false;
};

// Replaces in text, for the pairs 1 to 5 in order, each search by its replacement; each pair
// works on the result of the one before. A pair with an empty search changes nothing.
std::string ReplaceTextPairs(std::string_view text, const TextPairsOptions& options,
                             const std::array<std::pair<std::string_view, std::string_view>, 5>& pairs);

// The workers' form: one pair, every occurrence, letter case ignored.
std::string ReplaceTextPairs(std::string_view text, std::string_view search, std::string_view replacement);
