// Conversions between GBK (code page 936), UTF-8 and UTF-16LE. The program's texts are GBK;
// its source files are UTF-8, so every Chinese text of the program passes through Gbk().
#pragma once

#include <string>
#include <string_view>

// UTF-8 (a source literal) to GBK. Aborts on text that GBK cannot hold: the program's own texts
// always fit, so that would be a fault in the program.
std::string Gbk(std::string_view utf8);

// GBK to UTF-8 (for host file names and logs of tests).
std::string GbkToUtf8(std::string_view gbk);

// GBK to UTF-16LE code units and back; characters that do not convert become '?'.
std::u16string GbkToUtf16(std::string_view gbk);
std::string Utf16ToGbk(std::u16string_view utf16);

// Converts a byte string between the encodings named "GB2312", "GBK" and "UTF-8" (names in any
// case). "GB2312" is GBK restricted to ASCII and the GB2312 character set, so a GBK character
// outside it does not convert. An empty result when the input cannot be converted or a name is
// unknown.
std::string ConvertEncoding(std::string_view bytes, std::string_view from, std::string_view to);
