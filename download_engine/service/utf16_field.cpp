/*
 * Reads NUL-ended UTF-16 fields and converts UTF-16 to UTF-8, pairing surrogates and replacing any
 * unpaired one.
 */
#include "download_engine/service/utf16_field.h"

#include <algorithm>

namespace engine_service {
namespace {

bool IsHighSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit < 0xDC00;
}
bool IsLowSurrogate(char16_t unit) {
  return unit >= 0xDC00 && unit < 0xE000;
}

// Writes one to four bytes depending on the code point's range; U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::u16string_view FieldText(std::span<const char16_t> field) {
  // With no NUL, find returns the end and the whole field is taken.
  const auto end = std::find(field.begin(), field.end(), u'\0');
  return std::u16string_view(field.data(), static_cast<std::size_t>(end - field.begin()));
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // A valid pair is combined and both units are consumed: D83D DE00 gives 0x10000 + (0x3D <<
      // 10) + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
      ++i;
    } else {
      // A lone low surrogate, or a high one at the end or before a non-low unit, becomes U+FFFD.
      AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? char32_t(0xFFFD) : char32_t(unit));
    }
  }
  return out;
}

}  // namespace engine_service
