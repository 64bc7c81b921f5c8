// OpenCC's traditional-to-simplified character table (TSCharacters), carried in the Linux
// builds as the stand-in for the mapping of LCMapStringA.
#pragma once

#include <string>
#include <string_view>

// The simplified form of one character (one code point as UTF-16 units): the table's first
// choice, or the character itself when the table has no entry for it.
std::u16string SimplifiedCharacter(std::u16string_view character);
