// The code-page functions on Linux: glibc iconv for the conversions and OpenCC's
// traditional-to-simplified character table (TSCharacters) for LCMapStringA. The ANSI code page
// is 936, as on a Chinese Windows.
#include "common/text/code_pages.h"
#include "common/text/iconv_converter.h"
#include "common/text/simplified_table.h"
#include "common/text/utf16_bytes.h"

namespace code_pages {
namespace {

const char* IconvName(unsigned code_page) {
  switch (code_page) {
    case kBig5: return "CP950";
    case kUtf8: return "UTF-8";
    default: return "CP936";
  }
}

// Bytes one character takes that does not convert: a double-byte pair in the DBCS code pages,
// one byte in UTF-8.
size_t BadCharacterWidth(std::string_view rest, unsigned code_page) {
  return code_page == kUtf8 ? 1 : DoubleByteCharacterWidth(rest);
}

// One code point: one unit, or a surrogate pair.
size_t CodePointUnits(std::u16string_view units) {
  const bool pair = units.size() >= 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF && units[1] >= 0xDC00 &&
                    units[1] <= 0xDFFF;
  return pair ? 2 : 1;
}

}  // namespace

std::u16string ToWide(std::string_view text, unsigned code_page) {
  std::string_view rest = text.substr(0, text.find('\0'));
  IconvConverter converter(IconvName(code_page), "UTF-16LE");
  std::u16string result;
  while (!rest.empty()) {
    size_t used = 0;
    result += Utf16FromLittleEndian(converter.ConvertUntilFailure(rest, used));
    rest.remove_prefix(used);
    if (rest.empty()) break;
    const size_t width = BadCharacterWidth(rest, code_page);
    result.push_back(code_page == kUtf8 ? u'\xFFFD' : u'?');
    rest.remove_prefix(width);
  }
  return result;
}

std::string FromWide(std::u16string_view units, unsigned code_page, std::optional<char> default_char) {
  std::u16string_view rest = units.substr(0, units.find(u'\0'));
  IconvConverter converter("UTF-16LE", IconvName(code_page));
  std::string result;
  while (!rest.empty()) {
    const size_t count = CodePointUnits(rest);
    const std::string bytes = LittleEndianFromUtf16(rest.substr(0, count));
    size_t used = 0;
    const std::string converted = converter.ConvertUntilFailure(bytes, used);
    if (used == bytes.size()) {
      result += converted;
    } else {
      result.push_back(default_char.value_or('?'));
    }
    rest.remove_prefix(count);
  }
  return result;
}

std::string MapToSimplified(std::string_view gbk) {
  std::string result;
  size_t pos = 0;
  while (pos < gbk.size()) {
    const size_t width = BadCharacterWidth(gbk.substr(pos), kGbk);
    const std::string character(gbk.substr(pos, width));
    std::string mapped = character;
    if (width == 2) {
      const std::u16string wide = ToWide(character, kGbk);
      const std::u16string simple = SimplifiedCharacter(wide);
      if (simple != wide) {
        const std::string encoded = FromWide(simple, kGbk, std::nullopt);
        if (encoded.size() == width && encoded != "?") mapped = encoded;
      }
    }
    result += mapped;
    pos += width;
  }
  return result;
}

}  // namespace code_pages
