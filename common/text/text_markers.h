// Cutting a piece out of a text by markers. The optional flags of the two routines have
// opposite senses: TextBetween ignores ASCII case unless asked to match it exactly, TextBefore
// matches exactly unless asked to ignore case.
#pragma once

#include <string>
#include <string_view>

// The text between the first opening marker (from start) and the next closing marker after
// it; "" when either is missing. "#引号" in a marker stands for a double quote.
std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing,
                        int start = 1, bool case_sensitive = false);
// The text from position 1 up to the first marker found from start (below 1: 1); "" when it is
// missing.
std::string TextBefore(std::string_view text, std::string_view marker, int start = 1,
                       bool ignore_case = false);
