#include "common/text/gbk_text.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr size_t kNotFound = std::string_view::npos;

bool IsLeadByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x81 && byte <= 0xFE;
}

// Bytes taken by the character that starts at pos: a lead byte takes the next byte with it,
// except as the very last byte of the text.
size_t CharWidth(std::string_view text, size_t pos) {
  return IsLeadByte(text[pos]) && pos + 1 < text.size() ? 2 : 1;
}

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether part stands in text at pos (a character boundary), character by character: two-byte
// characters compare exactly, single-byte ones fold ASCII letters when asked. A match may not
// end inside a two-byte character.
bool MatchesAt(std::string_view text, size_t pos, std::string_view part, bool ignore_case) {
  if (text.size() - pos < part.size()) return false;
  size_t i = 0;
  while (i < part.size()) {
    const size_t width = CharWidth(text, pos + i);
    if (i + width > part.size()) return false;
    if (width == 1 && ignore_case) {
      if (LowerAscii(text[pos + i]) != LowerAscii(part[i])) return false;
    } else if (text.substr(pos + i, width) != part.substr(i, width)) {
      return false;
    }
    i += width;
  }
  return true;
}

// Offset of the first match of part that begins at a character boundary at or after min_offset,
// walking characters from boundary (itself a character boundary); kNotFound when there is none.
size_t FindFromBoundary(std::string_view text, std::string_view part, size_t boundary, size_t min_offset,
                        bool ignore_case) {
  if (part.empty()) return kNotFound;
  for (size_t pos = boundary; pos < text.size(); pos += CharWidth(text, pos)) {
    if (pos >= min_offset && MatchesAt(text, pos, part, ignore_case)) return pos;
  }
  return kNotFound;
}

bool IsHalfWidthBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlankAt(std::string_view text, size_t pos, size_t width) {
  if (width == 1) return IsHalfWidthBlank(text[pos]);
  return text.substr(pos, 2) == "\xA1\xA1";
}

template <typename Change>
std::string ChangeSingleByteChars(std::string_view text, Change change) {
  std::string result(text);
  for (size_t pos = 0; pos < result.size(); pos += CharWidth(result, pos)) {
    if (CharWidth(result, pos) == 1) result[pos] = change(result[pos]);
  }
  return result;
}

// Full-width digits, signs and decimal point (GBK A3 B0-B9, A3 AB, A3 AD, A3 AE) become their
// ASCII forms, which are their trail bytes less 0x80.
std::string WithHalfWidthNumberChars(std::string_view text) {
  std::string result;
  for (size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos)) {
    if (CharWidth(text, pos) == 2 && static_cast<unsigned char>(text[pos]) == 0xA3) {
      const auto trail = static_cast<unsigned char>(text[pos + 1]);
      if ((trail >= 0xB0 && trail <= 0xB9) || trail == 0xAB || trail == 0xAD || trail == 0xAE) {
        result += static_cast<char>(trail - 0x80);
        continue;
      }
    }
    result.append(text.substr(pos, CharWidth(text, pos)));
  }
  return result;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Bytes of the decimal number at the start of the text: a sign, digits with one decimal point (at
// least one digit), and an exponent when digits follow its "e". 0 when there is no number.
size_t NumberLength(std::string_view text) {
  size_t pos = 0;
  const auto skip_digits = [&] {
    const size_t first = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos - first;
  };
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
  size_t digits = skip_digits();
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    digits += skip_digits();
  }
  if (digits == 0) return 0;
  const size_t mantissa_end = pos;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    if (skip_digits() == 0) pos = mantissa_end;
  }
  return pos;
}

// Puts a "," between every three digits of the whole part of a written number.
std::string WithThousandsSeparators(std::string_view number) {
  const size_t digits_begin = !number.empty() && number[0] == '-' ? 1 : 0;
  const size_t digits_end = std::min(number.find('.'), number.size());
  std::string result(number.substr(0, digits_begin));
  for (size_t pos = digits_begin; pos < digits_end; ++pos) {
    if (pos > digits_begin && (digits_end - pos) % 3 == 0) result += ',';
    result += number[pos];
  }
  return result.append(number.substr(digits_end));
}

}  // namespace

int FindText(std::string_view text, std::string_view part, int start, bool ignore_case) {
  const size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  const size_t found = FindFromBoundary(text, part, 0, from, ignore_case);
  return found == kNotFound ? -1 : static_cast<int>(found) + 1;
}

std::string ReplaceSubText(std::string_view text, std::string_view search, std::string_view replacement,
                           int start, int count, bool case_sensitive) {
  const size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  if (search.empty() || text.empty() || from >= text.size() || count == 0) return std::string(text);
  std::string result;
  size_t copied = 0;
  size_t found = FindFromBoundary(text, search, 0, from, !case_sensitive);
  for (int done = 0; found != kNotFound && (count < 0 || done < count); ++done) {
    result.append(text.substr(copied, found - copied)).append(replacement);
    copied = found + search.size();
    found = FindFromBoundary(text, search, copied, copied, !case_sensitive);
  }
  return result.append(text.substr(copied));
}

std::string TrimText(std::string_view text) {
  size_t begin = kNotFound;
  size_t end = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t width = CharWidth(text, pos);
    if (!IsBlankAt(text, pos, width)) {
      if (begin == kNotFound) begin = pos;
      end = pos + width;
    }
    pos += width;
  }
  return begin == kNotFound ? std::string() : std::string(text.substr(begin, end - begin));
}

std::vector<std::string> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  size_t piece_begin = 0;
  for (size_t found = FindFromBoundary(text, separator, 0, 0, false); found != kNotFound;
       found = FindFromBoundary(text, separator, piece_begin, piece_begin, false)) {
    pieces.emplace_back(text.substr(piece_begin, found - piece_begin));
    piece_begin = found + separator.size();
  }
  if (piece_begin < text.size()) pieces.emplace_back(text.substr(piece_begin));
  return pieces;
}

std::string LeftText(std::string_view text, int count) {
  if (count < 1) return std::string();
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string RightText(std::string_view text, int count) {
  if (count < 1) return std::string();
  const auto wanted = static_cast<size_t>(count);
  return std::string(wanted >= text.size() ? text : text.substr(text.size() - wanted));
}

std::string MiddleText(std::string_view text, int start, int count) {
  const size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  if (count < 1 || from >= text.size()) return std::string();
  return std::string(text.substr(from, static_cast<size_t>(count)));
}

int TextLength(std::string_view text) {
  return static_cast<int>(text.size());
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (size_t pos = 0; pos < text.size(); pos += CharWidth(text, pos)) ++count;
  return count;
}

std::string ToText(std::int64_t value) {
  return std::to_string(value);
}

std::string ToText(int value) {
  return std::to_string(value);
}

std::string ToText(double value) {
  return FormatText("%.13g", value);
}

std::string ToHexText(std::uint32_t value) {
  return FormatText("%X", static_cast<unsigned>(value));
}

double ToNumber(std::string_view text) {
  const std::string ascii = WithHalfWidthNumberChars(TrimText(text));
  const size_t length = NumberLength(ascii);
  if (length == 0) return 0.0;
  return std::strtod(ascii.substr(0, length).c_str(), nullptr);
}

std::string FormatText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  va_list measuring;
  va_copy(measuring, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  std::string result;
  if (length > 0) {
    result.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(result.data(), result.size(), format, arguments);
    result.resize(static_cast<size_t>(length));
  }
  va_end(arguments);
  return result;
}

double RoundTo(double value, int places) {
  const double scale = std::pow(10.0, std::abs(places));
  const double magnitude = std::fabs(value);
  // The small addend makes a decimal half that the binary value misses by a hair round up too.
  const double scaled = (places >= 0 ? magnitude * scale : magnitude / scale) + 1e-12;
  if (!std::isfinite(scaled)) return value;
  double whole = std::floor(scaled);
  if (scaled - whole >= 0.5) whole += 1.0;
  if (whole == 0.0) return 0.0;
  const double rounded = places >= 0 ? whole / scale : whole * scale;
  return value < 0 ? -rounded : rounded;
}

std::string FormatNumber(double value, int places, bool thousands_separators) {
  const int decimals = places < 0 ? 0 : places;
  const std::string number = FormatText("%.*f", decimals, RoundTo(value, places));
  return thousands_separators ? WithThousandsSeparators(number) : number;
}

double IntegerPart(double value) {
  return std::floor(value);
}

std::string ToLowerCase(std::string_view text) {
  return ChangeSingleByteChars(text, LowerAscii);
}

std::string ToUpperCase(std::string_view text) {
  return ChangeSingleByteChars(text, UpperAscii);
}

int CompareText(std::string_view a, std::string_view b, bool ignore_case) {
  // Character boundaries are taken from a: as long as the bytes agree, they are b's as well.
  for (size_t pos = 0; pos < a.size() && pos < b.size(); pos += CharWidth(a, pos)) {
    const size_t width = CharWidth(a, pos);
    for (size_t i = pos; i < pos + width && i < b.size(); ++i) {
      const bool fold = ignore_case && width == 1;
      const auto x = static_cast<unsigned char>(fold ? LowerAscii(a[i]) : a[i]);
      const auto y = static_cast<unsigned char>(fold ? LowerAscii(b[i]) : b[i]);
      if (x != y) return x < y ? -1 : 1;
    }
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}
