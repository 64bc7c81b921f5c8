/*
 * Encodes a text as UTF-8 percent escapes, and decodes such escapes back through UTF-8 into the
 * local text.
 */
#include "engine_binding/url_coding.h"

#include "common/text/encoding.h"
#include "engine_binding/radix_number.h"

namespace engine {

std::string UrlEncode(const std::string& text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : ConvertEncoding(text, "GB2312", "UTF-8")) {
    const auto byte = static_cast<unsigned char>(c);
    // Example: "~" is 0x7E and lies outside this range, so it becomes "%", then kHexDigits[7] and
    // kHexDigits[14], giving "%7E".
    if (byte >= 0x21 && byte <= 0x7A) {
      encoded.push_back(c);
    } else {
      encoded.push_back('%');
      encoded.push_back(kHexDigits[byte >> 4]);
      encoded.push_back(kHexDigits[byte & 0x0F]);
    }
  }
  return encoded;
}

std::string UrlDecode(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      bytes.push_back(text[i]);
    } else {
      // Example: "%E4" gives byte 0xE4. A "%" at the end passes an empty piece, which, per the
      // tests, adds a zero byte.
      bytes.push_back(static_cast<char>(TextToIntByRadix(text.substr(i + 1, 2)) & 0xFF));
      i += 2;
    }
  }
  const std::string decoded = ConvertEncoding(bytes, "UTF-8", "GB2312");
  // With no zero byte, find gives npos and the whole text is kept.
  return decoded.substr(0, decoded.find('\0'));
}

}  // namespace engine
