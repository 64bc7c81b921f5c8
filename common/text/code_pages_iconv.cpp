// The code-page functions on Linux: glibc iconv for the conversions and OpenCC's
// traditional-to-simplified character table (TSCharacters) for LCMapStringA. The ANSI code page
// is 936, as on a Chinese Windows.
#include <iconv.h>

#include <cerrno>

#include "common/text/code_pages.h"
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

class Iconv {
 public:
  Iconv(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
  ~Iconv() {
    if (descriptor_ != reinterpret_cast<iconv_t>(-1)) iconv_close(descriptor_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts as much of input as converts; in_used tells how far it got.
  std::string Step(std::string_view input, size_t& in_used) {
    std::string output(input.size() * 4 + 8, '\0');
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    char* out = output.data();
    size_t out_left = output.size();
    iconv(descriptor_, &in, &in_left, &out, &out_left);
    in_used = input.size() - in_left;
    output.resize(output.size() - out_left);
    return output;
  }

 private:
  iconv_t descriptor_;
};

// Bytes one character takes that does not convert: a double-byte pair in the DBCS code pages,
// one byte in UTF-8.
size_t BadCharacterWidth(std::string_view rest, unsigned code_page) {
  if (code_page == kUtf8 || rest.size() < 2) return 1;
  const auto lead = static_cast<unsigned char>(rest[0]);
  const auto trail = static_cast<unsigned char>(rest[1]);
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail != 0x7F && trail <= 0xFE ? 2 : 1;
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
  Iconv iconv(IconvName(code_page), "UTF-16LE");
  std::u16string result;
  while (!rest.empty()) {
    size_t used = 0;
    result += Utf16FromLittleEndian(iconv.Step(rest, used));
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
  Iconv iconv("UTF-16LE", IconvName(code_page));
  std::string result;
  while (!rest.empty()) {
    const size_t count = CodePointUnits(rest);
    const std::string bytes = LittleEndianFromUtf16(rest.substr(0, count));
    size_t used = 0;
    const std::string converted = iconv.Step(bytes, used);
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
