// Text operations over GBK byte strings (code page 936): lengths and positions in bytes,
// positions counted from 1, and searches and replacements that step over two-byte characters
// (a lead byte 0x81-0xFE takes the next byte with it, so a trail byte that happens to be "\"
// or a letter is never matched on its own).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// First position (from 1) of part in text at or after start, or -1. A start below 1 counts as
// 1. Matches begin only at character boundaries. ignore_case compares ASCII letters A-Z/a-z
// without regard to case.
inline constexpr int kFromTheStart = 1;
inline constexpr bool kIgnoreCase = true;
int FindText(std::string_view text, std::string_view part, int start = kFromTheStart,
             bool ignore_case = false);

// Replaces up to count occurrences (count < 0: all) of search found from start on. An empty
// search, an empty text, a start beyond the end or a count of 0 leave the text unchanged.
// Without case_sensitive, ASCII letters are compared ignoring case.
std::string ReplaceSubText(std::string_view text, std::string_view search, std::string_view replacement,
                           int start = 1, int count = -1, bool case_sensitive = true);

// Drops half-width blanks (space, tab, CR, LF) and full-width blanks (GBK A1 A1) at both ends.
std::string TrimText(std::string_view text);

// Splits at every separator. Empty inner pieces are kept; a trailing empty piece is dropped;
// an empty text gives no pieces.
std::vector<std::string> SplitText(std::string_view text, std::string_view separator);

// Byte-counted pieces; counts beyond the text are cut, counts below 1 give "".
std::string LeftText(std::string_view text, int count);
std::string RightText(std::string_view text, int count);
// count bytes starting at position start (from 1).
std::string MiddleText(std::string_view text, int start, int count);

// Byte length up to the end of the text.
int TextLength(std::string_view text);

// Characters in the text, a two-byte character counting once: its length in UTF-16 units, as
// the ANSI calls measure a path against MAX_PATH.
int CharacterCount(std::string_view text);

// Decimal text of an integer, no leading zeros or blanks.
std::string ToText(std::int64_t value);
std::string ToText(int value);
// A real as "%.13g" writes it: at most 13 significant digits, no trailing zeros, no decimal
// point for a whole number.
std::string ToText(double value);

// Upper-case hexadecimal without leading zeros; a negative int is taken as its 32 bits.
std::string ToHexText(std::uint32_t value);

// Reads the decimal number at the start of the text: leading blanks, a sign, digits with a
// decimal point and an exponent; full-width digits, signs and point count like their ASCII
// forms. A text that does not start with a number reads as 0.
double ToNumber(std::string_view text);

// printf-style formatting into a text.
__attribute__((format(gnu_printf, 1, 2))) std::string FormatText(const char* format, ...);

// Rounds to the number of decimal places, halves away from zero.
double RoundTo(double value, int places);
// Rounded half up to `places` decimals and written with exactly that many; thousands
// separators when asked for.
std::string FormatNumber(double value, int places, bool thousands_separators = false);
// Rounds toward minus infinity.
double IntegerPart(double value);

// ASCII letters only; two-byte characters are left untouched.
std::string ToLowerCase(std::string_view text);
std::string ToUpperCase(std::string_view text);

// Byte comparison: <0, 0, >0. ignore_case folds ASCII letters.
int CompareText(std::string_view a, std::string_view b, bool ignore_case = false);
