/*
 * Converts response bodies into GBK bytes by way of little-endian UTF-16. ToUtf16 reads a text in
 * a given code page into a zero-filled UTF-16 buffer, and FromUtf16 writes such a buffer out in
 * another code page; Utf8ToGbk chains the two. Big5 text goes through Big5ToGbk and then the
 * character-by-character simplified mapping. The text conversions stop at the first NUL, and both
 * UTF-16 steps size their output from the ANSI code page rather than the one asked for.
 */
#include "common/text/response_decoding.h"

#include <algorithm>
#include <optional>

#include "common/text/code_pages.h"
#include "common/text/utf16_bytes.h"

namespace {

// Keeps the bytes before the first NUL; with no NUL, find gives npos and substr keeps the whole
// text.
std::string_view UpToNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

std::string Utf8ToGbk(std::string_view text) {
  return FromUtf16(ToUtf16(text, code_pages::kUtf8), code_pages::kGbk);
}

std::string ToUtf16(std::string_view text, unsigned code_page) {
  const std::string_view terminated = UpToNul(text);
  if (terminated.empty()) return std::string();
  // Room comes from the ANSI code page, not from code_page, plus one unit for the terminator: "ab"
  // gives 2 units, so room is 3 and the buffer is 6 bytes.
  const std::size_t room = code_pages::ToWide(terminated, code_pages::kAnsi).size() + 1;
  std::string result = ZeroBytes(static_cast<int>(room * 2));
  const std::string converted = LittleEndianFromUtf16(code_pages::ToWide(terminated, code_page));
  // At most room minus one unit is copied, so the last unit always stays zero. A longer conversion
  // is cut, and a shorter one leaves zero units behind it.
  result.replace(0, std::min(converted.size(), result.size() - 2), converted, 0, result.size() - 2);
  return result;
}

std::string FromUtf16(std::string_view utf16, unsigned code_page) {
  const std::u16string units = Utf16FromLittleEndian(utf16);
  const std::u16string_view terminated = std::u16string_view(units).substr(0, units.find(u'\0'));
  if (terminated.empty()) return std::string();
  const std::size_t room = (code_pages::FromWide(terminated, code_pages::kAnsi, std::nullopt).size() + 1) * 2;
  std::string result = code_pages::FromWide(terminated, code_page, std::nullopt);
  // A result of room bytes or more is cut to room minus one.
  if (result.size() >= room) result.resize(room - 1);
  return std::string(UpToNul(result));
}

std::string Big5ToGbk(std::string_view text) {
  const std::u16string units = code_pages::ToWide(UpToNul(text), code_pages::kBig5);
  // With '\0' as the replacement, a character GBK lacks becomes a NUL, and UpToNul ends the result
  // there.
  return std::string(UpToNul(code_pages::FromWide(units, code_pages::kGbk, '\0')));
}

std::string ToSimplifiedChinese(std::string_view text) {
  return code_pages::MapToSimplified(UpToNul(text));
}

std::string Big5ToSimplified(std::string_view text) {
  return ToSimplifiedChinese(Big5ToGbk(text));
}

std::string ZeroBytes(int count) {
  // A negative count would wrap when converted to size_t, so it gives "" instead.
  return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), '\0');
}

std::string SpaceText(int count) {
  return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), ' ');
}
