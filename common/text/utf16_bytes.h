// UTF-16 code units and their little-endian bytes, as they cross byte-oriented interfaces.
#pragma once

#include <string>
#include <string_view>

// The code units of little-endian bytes; an odd last byte is left out.
std::u16string Utf16FromLittleEndian(std::string_view bytes);
// Each unit as two bytes, low byte first.
std::string LittleEndianFromUtf16(std::u16string_view units);
