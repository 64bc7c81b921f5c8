// Character-set conversions through glibc iconv.
#include <algorithm>

#include "common/text/encoding_backend.h"
#include "common/text/iconv_converter.h"
#include "common/text/utf16_bytes.h"

namespace encoding_backend {
namespace {

const char* IconvName(Charset charset) {
  return charset == Charset::kGbk ? "CP936" : "UTF-8";
}
constexpr char kUtf16Name[] = "UTF-16LE";

// Bytes that one sequence that does not convert takes at the start of rest (not empty).
using SkipRule = size_t (*)(std::string_view rest);

size_t SkipUtf8Byte(std::string_view) {
  return 1;
}

// One '?' per UTF-16 code unit, as the Win32 conversion writes them.
size_t SkipUtf16Unit(std::string_view rest) {
  return std::min<size_t>(rest.size(), 2);
}

SkipRule SkipRuleFor(Charset charset) {
  return charset == Charset::kGbk ? DoubleByteCharacterWidth : SkipUtf8Byte;
}

// Converts input; a sequence that does not convert fails the whole conversion (an empty
// replacement) or is skipped by skip and replaced.
std::optional<std::string> Convert(std::string_view input, const char* from, const char* to,
                                   OnFailure on_failure, std::string_view question_mark, SkipRule skip) {
  IconvConverter converter(from, to);
  if (!converter.IsOpen()) return std::nullopt;
  std::string output;
  while (!input.empty()) {
    size_t used = 0;
    output += converter.ConvertUntilFailure(input, used);
    input.remove_prefix(used);
    if (input.empty()) break;
    if (on_failure == OnFailure::kReject) return std::nullopt;
    input.remove_prefix(skip(input));
    output += question_mark;
  }
  return output;
}

}  // namespace

std::optional<std::u16string> DecodeToUtf16(std::string_view bytes, Charset from, OnFailure on_failure) {
  const auto utf16 =
      Convert(bytes, IconvName(from), kUtf16Name, on_failure, std::string_view("?\0", 2), SkipRuleFor(from));
  if (!utf16) return std::nullopt;
  return Utf16FromLittleEndian(*utf16);
}

std::optional<std::string> EncodeFromUtf16(std::u16string_view units, Charset to, OnFailure on_failure) {
  return Convert(LittleEndianFromUtf16(units), kUtf16Name, IconvName(to), on_failure, "?", SkipUtf16Unit);
}

}  // namespace encoding_backend
