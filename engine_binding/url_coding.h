// URL encoding and decoding of GBK texts, with UTF-8 bytes on the wire.
#pragma once

#include <string>

namespace engine {

// The text as UTF-8, every byte outside "!" to "z" written as "%" and two upper-case hexadecimal
// digits ("a b" gives "a%20b", "~" gives "%7E"). The empty text when the text has no UTF-8 form.
std::string UrlEncode(const std::string& text);

// Each "%" and the (at most) two bytes after it become the byte of that base-16 value, every
// other byte stays; the bytes are then read as UTF-8 and the GBK text ends at the first zero
// byte. "+" stays "+"; bytes that are not UTF-8 give the empty text.
std::string UrlDecode(const std::string& text);

}  // namespace engine
