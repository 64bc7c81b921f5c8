// The Windows code-page functions the response decoders stand on, by code page number: 0 the
// system's ANSI code page, 936 GBK, 950 Big5, 65001 UTF-8. Windows builds call
// MultiByteToWideChar, WideCharToMultiByte and LCMapStringA; elsewhere iconv and OpenCC's
// traditional-to-simplified character table stand in (the ANSI code page is then 936).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace code_pages {

inline constexpr unsigned kAnsi = 0;
inline constexpr unsigned kGbk = 936;
inline constexpr unsigned kBig5 = 950;
inline constexpr unsigned kUtf8 = 65001;

// MultiByteToWideChar(code_page, 0, text, -1): the UTF-16 units of text up to its first NUL,
// without the terminating unit. Bytes that do not convert become the code page's replacement.
std::u16string ToWide(std::string_view text, unsigned code_page);

// WideCharToMultiByte(code_page, 0, units up to the first zero unit): without the terminating
// NUL. A character the code page cannot hold becomes default_char when one is given (a NUL
// byte for the empty text), else the code page's own default character.
std::string FromWide(std::u16string_view units, unsigned code_page, std::optional<char> default_char);

// LCMapStringA(2052, LCMAP_SIMPLIFIED_CHINESE) over GBK text: traditional characters become
// simplified ones, character by character; the length never changes.
std::string MapToSimplified(std::string_view gbk);

}  // namespace code_pages
