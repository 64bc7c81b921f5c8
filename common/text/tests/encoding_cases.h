// Conversion cases that hold on every platform: the Linux unit tests and the Windows check
// program run the same tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace encoding_cases {

// Bytes from two hexadecimal digits each.
inline std::string FromHex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return bytes;
}

struct ProgramTextCase {
  const char* name;
  std::string utf8;
  std::string gbk;
};

// The window title and the HTTP request's time-out text (94 bytes of GBK).
inline const std::vector<ProgramTextCase> kProgramTexts = {
    {"window title", "澜石一键重装系统", FromHex("c0bdcaafd2bbbcfcd6d8d7b0cfb5cdb3")},
    {"time-out text",
     "超时返回，指定网站不能访问，或者你的网络出现问题，你可以把参数中的＂超时返回＂的值设置长一些。",
     FromHex("b3accab1b7b5bbd8a3acd6b8b6a8cdf8d5beb2bbc4dcb7c3cecaa3acbbf2d5dfc4e3b5c4cdf8c2e7b3f6cfd6"
             "cecacce2a3acc4e3bfc9d2d4b0d1b2cecafdd6d0b5c4a3a2b3accab1b7b5bbd8a3a2b5c4d6b5c9e8d6c3b3a4"
             "d2bbd0a9a1a3")},
    {"Chinese word", "真假", "\xD5\xE6\xBC\xD9"},
    {"path", "C:\\8888\\a.exe", "C:\\8888\\a.exe"},
    {"empty", "", ""},
};

struct Utf16Case {
  const char* name;
  std::string gbk;
  std::u16string utf16;
};

// Texts that convert both ways unchanged.
inline const std::vector<Utf16Case> kUtf16RoundTrips = {
    {"Chinese and ASCII", std::string("\xD6\xD0") + "a", u"中a"},
    {"euro sign", "\x80", u"€"},
    {"backslash as trail byte", "C:\\\xD5\x5C\\", u"C:\\誠\\"},  // the second byte of 誠 is "\"
    {"empty", "", u""},
};

// A lead byte with nothing after it is no character and becomes '?'. (Other bytes that GBK
// leaves unassigned are not checked here: code page 936 gives many of them private-use
// characters, iconv does not.)
inline const std::vector<Utf16Case> kGbkToUtf16Replacing = {
    {"lone lead byte", "a\x81", u"a?"},
};

// UTF-16 that GBK cannot hold becomes one '?' per code unit: a character beyond the basic
// plane (a surrogate pair) and a lone surrogate.
inline const std::vector<Utf16Case> kUtf16ToGbkReplacing = {
    {"beyond the basic plane", "a??b", u"a\U0001F600b"},
    {"lone surrogate", "a?b", std::u16string{u'a', char16_t{0xD800}, u'b'}},
};

struct ConvertCase {
  const char* name;
  std::string bytes;
  std::string from;
  std::string to;
  std::string expected;
};

inline const std::vector<ConvertCase> kConvertEncodingCases = {
    {"GB2312 to UTF-8", "\xD6\xD0", "GB2312", "UTF-8", "\xE4\xB8\xAD"},
    {"UTF-8 to GB2312", "\xE4\xB8\xAD", "UTF-8", "GB2312", "\xD6\xD0"},
    {"ASCII", "a b~", "GB2312", "UTF-8", "a b~"},
    {"zero byte", std::string("a\0b", 3), "GB2312", "UTF-8", std::string("a\0b", 3)},
    {"empty", "", "GB2312", "UTF-8", ""},
    {"lower-case encoding names", "\xE4\xB8\xAD", "utf-8", "gb2312", "\xD6\xD0"},
    // 镕 and ⅰ are GBK characters outside GB2312.
    {"GBK-only character to GB2312", "\xE9\x95\x95", "UTF-8", "GB2312", ""},
    {"GBK-only character from GB2312", "\xE9\x46", "GB2312", "UTF-8", ""},
    {"GBK-only numeral to GB2312", "\xE2\x85\xB0", "UTF-8", "GB2312", ""},
    {"GBK-only numeral from GB2312", "\xA2\xA1", "GB2312", "UTF-8", ""},
    {"GBK-only character from GBK", "\xE9\x46", "GBK", "UTF-8", "\xE9\x95\x95"},
    // Bytes that are not UTF-8, a lead byte at the end, a character beyond GBK.
    {"bytes that are not UTF-8", "\xD6\xD0", "UTF-8", "GB2312", ""},
    {"lead byte at the end", "a\xD6", "GB2312", "UTF-8", ""},
    {"character beyond GBK", "\xF0\x9F\x98\x80", "UTF-8", "GB2312", ""},
    {"encoding not offered", "abc", "Big5", "UTF-8", ""},
};

}  // namespace encoding_cases
