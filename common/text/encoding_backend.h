// The system's character-set conversions under encoding.cpp, one implementation per platform
// (glibc iconv on Linux, the Win32 code-page functions on Windows). Everything passes through
// UTF-16 code units.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace encoding_backend {

enum class Charset { kGbk, kUtf8 };

// What a byte sequence or code unit that does not convert does to the conversion.
enum class OnFailure {
  kReject,        // the whole conversion fails (std::nullopt)
  kQuestionMark,  // it becomes '?'
};

std::optional<std::u16string> DecodeToUtf16(std::string_view bytes, Charset from, OnFailure on_failure);
std::optional<std::string> EncodeFromUtf16(std::u16string_view units, Charset to, OnFailure on_failure);

}  // namespace encoding_backend
