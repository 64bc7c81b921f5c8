// Decoding a response body into GBK: from UTF-8, or from Big5 into simplified characters, with
// the UTF-16 steps between and the two builders of empty buffers. Texts end at their first NUL;
// byte sets (std::string) are counted and may hold zero bytes.
#pragma once

#include <string>
#include <string_view>

// FromUtf16(ToUtf16(text, 65001), 936).
std::string Utf8ToGbk(std::string_view text);
// 2N bytes, N being the units the text yields in the ANSI code page with the terminating unit;
// the text converted from code_page fills them from the start and the last unit stays zero.
std::string ToUtf16(std::string_view text, unsigned code_page = 65001);
// The UTF-16 text up to its first zero unit in code_page, cut to 2M bytes (M its byte count in
// the ANSI code page with the terminating NUL) and at its first NUL.
std::string FromUtf16(std::string_view utf16, unsigned code_page = 0);
// Big5 to GBK, ending just before the first character GBK lacks.
std::string Big5ToGbk(std::string_view text);
// Traditional characters to simplified ones; the length does not change.
std::string ToSimplifiedChinese(std::string_view text);
// ToSimplifiedChinese(Big5ToGbk(text)).
std::string Big5ToSimplified(std::string_view text);
// N zero bytes; N spaces. Counts of 0 or below give "".
std::string ZeroBytes(int count);
std::string SpaceText(int count);
