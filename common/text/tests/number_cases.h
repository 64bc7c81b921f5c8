// Number-text cases that hold on every platform: the Linux unit tests and the Windows check
// program run the same tables.
#pragma once

#include <string>
#include <vector>

namespace number_cases {

struct RealTextCase {
  double value;
  std::string text;
};

// Reals as "%.13g" writes them.
inline const std::vector<RealTextCase> kRealTexts = {
    {0.0, "0"},
    {1.0, "1"},
    {1024.0, "1024"},
    {1.5, "1.5"},
    {-2.5, "-2.5"},
    {0.13, "0.13"},
    {0.1 + 0.2, "0.3"},
    {1.0 / 3.0, "0.3333333333333"},
    {1234567890123.0, "1234567890123"},
    {12345678901234.0, "1.234567890123e+13"},
    {0.0001, "0.0001"},
    {0.00001, "1e-05"},
};

struct FormatNumberCase {
  double value;
  int places;
  bool thousands_separators;
  std::string text;
};

inline const std::vector<FormatNumberCase> kFormatNumberCases = {
    {37.5, 2, false, "37.50"},    {0.0, 2, false, "0.00"},      {100.0, 2, false, "100.00"},
    {0.125, 2, false, "0.13"},    {99.995, 2, false, "100.00"}, {33.333333, 2, false, "33.33"},
    {-0.001, 2, false, "0.00"},   {12.5, 0, false, "13"},       {1234567.891, 2, true, "1,234,567.89"},
    {-1234.5, 0, true, "-1,235"}, {123.0, 2, true, "123.00"},   {1234567.891, 2, false, "1234567.89"},
};

struct ToNumberCase {
  std::string text;
  double value;
};

inline const std::vector<ToNumberCase> kToNumberCases = {
    {"8080", 8080.0},
    {"", 0.0},
    {"abc", 0.0},
    {"-3.9", -3.9},
    {"\xA3\xB8\xA3\xB0", 80.0},                  // full-width 80
    {"\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB5", -3.5},  // full-width -3.5
    {"  12", 12.0},
    {std::string("\xA1\xA1") + "7", 7.0},  // after a full-width blank
    {"12abc", 12.0},
    {"1.5e3", 1500.0},
    {"1e", 1.0},
    {"+7", 7.0},
    {".5", 0.5},
    {"5.", 5.0},
    {"-", 0.0},
    {".", 0.0},
    {"0x1A", 0.0},
    {"inf", 0.0},
};

}  // namespace number_cases
