// Number-text cases that hold on every platform: the Linux unit tests and the Windows check
// program run the same tables.
#pragma once

#include <string>
#include <vector>

namespace number_cases {

// value is the double to write; text is the exact expected output.
struct RealTextCase {
  const char* name;
  double value;
  std::string text;
};

// Reals as "%.13g" writes them.
inline const std::vector<RealTextCase> kRealTexts = {
    {"zero", 0.0, "0"},
    {"one", 1.0, "1"},
    {"1024", 1024.0, "1024"},
    {"one and a half", 1.5, "1.5"},
    {"negative", -2.5, "-2.5"},
    {"two places", 0.13, "0.13"},
    {"sum with a rounding error", 0.1 + 0.2, "0.3"},
    {"a third", 1.0 / 3.0, "0.3333333333333"},
    {"thirteen digits", 1234567890123.0, "1234567890123"},
    {"fourteen digits", 12345678901234.0, "1.234567890123e+13"},
    {"ten thousandth", 0.0001, "0.0001"},
    {"hundred thousandth", 0.00001, "1e-05"},
};

// places is the number of decimals always written, padded with zeros. thousands_separators puts a
// comma between each group of three integer digits.
struct FormatNumberCase {
  const char* name;
  double value;
  int places;
  bool thousands_separators;
  std::string text;
};

// Values are rounded half away from zero before writing: 0.125 to two places gives 0.13, and
// -1234.5 to none gives -1,235. A value that rounds to zero is written without a minus sign, as
// the -0.001 row shows.
inline const std::vector<FormatNumberCase> kFormatNumberCases = {
    {"pads to two places", 37.5, 2, false, "37.50"},
    {"zero", 0.0, 2, false, "0.00"},
    {"whole hundred", 100.0, 2, false, "100.00"},
    {"rounds a half up", 0.125, 2, false, "0.13"},
    {"rounds up into hundreds", 99.995, 2, false, "100.00"},
    {"cuts long decimals", 33.333333, 2, false, "33.33"},
    {"no negative zero", -0.001, 2, false, "0.00"},
    {"no places", 12.5, 0, false, "13"},
    {"thousands separators", 1234567.891, 2, true, "1,234,567.89"},
    {"negative with separators", -1234.5, 0, true, "-1,235"},
    {"below a thousand with separators", 123.0, 2, true, "123.00"},
    {"large without separators", 1234567.891, 2, false, "1234567.89"},
};

// text is given to ToNumber; value is the number it must give.
struct ToNumberCase {
  const char* name;
  std::string text;
  double value;
};

// ToNumber reads the longest number at the start and ignores what follows; text with no number
// gives 0. Leading ASCII and full-width blanks are skipped, and full-width digits and signs count
// like ASCII ones. An exponent without digits is dropped, so "1e" gives 1. Hexadecimal and "inf"
// are not read: both give 0.
inline const std::vector<ToNumberCase> kToNumberCases = {
    {"integer", "8080", 8080.0},
    {"empty", "", 0.0},
    {"letters", "abc", 0.0},
    {"negative real", "-3.9", -3.9},
    {"full-width digits", "\xA3\xB8\xA3\xB0", 80.0},                         // full-width 80
    {"full-width negative real", "\xA3\xAD\xA3\xB3\xA3\xAE\xA3\xB5", -3.5},  // full-width -3.5
    {"leading blanks", "  12", 12.0},
    {"after a full-width blank", std::string("\xA1\xA1") + "7", 7.0},
    {"trailing letters", "12abc", 12.0},
    {"exponent", "1.5e3", 1500.0},
    {"exponent without digits", "1e", 1.0},
    {"plus sign", "+7", 7.0},
    {"leading dot", ".5", 0.5},
    {"trailing dot", "5.", 5.0},
    {"minus only", "-", 0.0},
    {"dot only", ".", 0.0},
    {"hexadecimal", "0x1A", 0.0},
    {"infinity", "inf", 0.0},
};

}  // namespace number_cases
