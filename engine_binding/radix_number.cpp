/*
 * Reads a text as a whole number in the radix that its type code selects. Base 10 goes through
 * strtod. The other bases sum each byte's digit times a power of the base, starting from the last
 * byte, and cut each running sum to 32 bits.
 */
#include "engine_binding/radix_number.h"

#include <cmath>
#include <cstdlib>

#include "engine_binding/truncation.h"

namespace engine {
namespace {

enum RadixType : std::int32_t { kBase16 = 0, kBase10 = 1, kBase8 = 2, kBase2 = 3 };

int Base16Digit(signed char c) {
  // 'A' - 55 is 10, so 'F' gives 15. The text is upper-cased before this point, so lower-case
  // letters arrive here as A-F.
  if (c >= 'A' && c <= 'F') return c - 55;
  if (c >= '0' && c <= '9') return c - 48;
  return c;
}

int Base8Digit(signed char c) {
  return c >= '0' && c <= '7' ? c - 48 : 0;
}

int Base2Digit(signed char c) {
  return c == '1' ? 1 : 0;
}

std::string AsciiUpperCase(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::int32_t PlaceValueSum(const std::string& text, double base, int (*digit)(signed char)) {
  std::int32_t result = 0;
  const std::size_t n = text.size();
  // p counts down from n to 1, so byte p-1 has place n-p. For "1F", 'F' gets 16^0 and '1' gets
  // 16^1, which gives 31. An empty text skips the loop and gives 0.
  for (std::size_t p = n; p >= 1; --p) {
    const double place = std::pow(base, static_cast<double>(n - p));
    result = TruncatedLow32(result + place * digit(static_cast<signed char>(text[p - 1])));
  }
  return result;
}

}  // namespace

std::int32_t TextToIntByRadix(const std::string& text, std::int32_t radix_type) {
  const std::string upper = AsciiUpperCase(text);
  switch (radix_type) {
    case kBase10: return TruncatedLow32(std::strtod(upper.c_str(), nullptr));
    case kBase8: return PlaceValueSum(upper, 8.0, Base8Digit);
    case kBase2: return PlaceValueSum(upper, 2.0, Base2Digit);
    default: return PlaceValueSum(upper, 16.0, Base16Digit);
  }
}

}  // namespace engine
