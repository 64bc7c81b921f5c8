// Texts at the download engine's boundary: the program's GBK texts become NUL-terminated
// UTF-16LE going in, and the engine's UTF-16LE texts become GBK coming back.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// The text (up to its first zero byte) as UTF-16 units, without a terminating NUL.
std::u16string ToEngineUnits(const std::string& text);

// The text as UTF-16LE bytes followed by a two-byte NUL; the empty text gives no bytes at all.
std::string ToEngineBytes(const std::string& text);

// UTF-16LE bytes up to their first NUL unit (or their end) as a GBK text; an odd last byte is
// not a unit and is ignored.
std::string FromEngineBytes(std::string_view utf16_bytes);

// The content of a byte array as a byte string of the same length.
std::string ArrayToBytes(std::span<const std::byte> array);

// The address handed to the engine for a text: nullptr for the empty text.
const char16_t* EngineTextAddress(const std::u16string& units);

}  // namespace engine
