// The code-page functions of Windows itself.
#include <windows.h>

#include "common/text/code_pages.h"

namespace code_pages {

// The text is cut at its first NUL and copied, so both calls can pass a terminated buffer with
// length -1; "ab\0cd" converts as "ab".
std::u16string ToWide(std::string_view text, unsigned code_page) {
  const std::string terminated(text.substr(0, text.find('\0')));
  const int units = MultiByteToWideChar(code_page, 0, terminated.c_str(), -1, nullptr, 0);
  // With length -1 the count includes the terminator, so 1 means an empty text and 0 a failed
  // conversion; both give an empty result.
  if (units <= 1) return std::u16string();
  std::u16string result(static_cast<size_t>(units), u'\0');
  MultiByteToWideChar(code_page, 0, terminated.c_str(), -1, reinterpret_cast<wchar_t*>(result.data()), units);
  // Drops the terminator written by the second call.
  result.resize(static_cast<size_t>(units) - 1);
  return result;
}

std::string FromWide(std::u16string_view units, unsigned code_page, std::optional<char> default_char) {
  const std::u16string terminated(units.substr(0, units.find(u'\0')));
  const auto* wide = reinterpret_cast<const wchar_t*>(terminated.c_str());
  const char default_text[2] = {default_char.value_or('\0'), '\0'};
  // Without default_char, a null pointer lets the code page use its own default character.
  const char* used_default = default_char ? default_text : nullptr;
  const int bytes = WideCharToMultiByte(code_page, 0, wide, -1, nullptr, 0, used_default, nullptr);
  if (bytes <= 1) return std::string();
  std::string result(static_cast<size_t>(bytes), '\0');
  WideCharToMultiByte(code_page, 0, wide, -1, result.data(), bytes, used_default, nullptr);
  result.resize(static_cast<size_t>(bytes) - 1);
  return result;
}

std::string MapToSimplified(std::string_view gbk) {
  if (gbk.empty()) return std::string();
  const auto length = static_cast<int>(gbk.size());
  // Preset to blanks with the input's byte length, which the mapping call also takes as its output
  // length.
  std::string result(gbk.size(), ' ');
  LCMapStringA(MAKELCID(2052, SORT_DEFAULT), LCMAP_SIMPLIFIED_CHINESE, gbk.data(), length, result.data(),
               length);
  return result;
}

}  // namespace code_pages
