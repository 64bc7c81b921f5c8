// Whole numbers read from texts in base 16, 10, 8 or 2.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Radix types: 0 base 16, 1 base 10, 2 base 8, 3 base 2; any other type counts as 0.
//
// Base 16 adds, for each byte from the last, 16 to the power of its place times its digit: the
// value of 0-9 or A-F (either case), any other byte its own signed value (so "G" gives 71).
// Base 10 reads the text as a real ("-3.9" gives -3). Base 8 counts the bytes 0-7 and base 2 the
// byte 1, other bytes adding nothing but keeping their place. Every sum is cut toward zero and
// kept to its low 32 bits ("FFFFFFFF" gives -1).
std::int32_t TextToIntByRadix(const std::string& text, std::int32_t radix_type = 0);

}  // namespace engine
