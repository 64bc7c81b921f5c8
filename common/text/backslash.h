// Finding the folder separator in GBK paths, where the trail byte of a two-byte character can
// be the same byte as "\".
#pragma once

#include <cstddef>
#include <string_view>

// Byte index of the last "\" that is a character of its own, or std::string_view::npos.
std::size_t LastBackslash(std::string_view path);

// True when the path's last character is "\".
bool EndsWithBackslash(std::string_view path);
