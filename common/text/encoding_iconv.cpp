// Character-set conversions through glibc iconv.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/text/encoding_backend.h"
#include "common/text/utf16_bytes.h"

namespace encoding_backend {
namespace {

const char* IconvName(Charset charset) {
  return charset == Charset::kGbk ? "CP936" : "UTF-8";
}
constexpr char kUtf16Name[] = "UTF-16LE";

// Bytes that one sequence that does not convert takes at the start of rest.
using SkipRule = size_t (*)(std::string_view rest);

size_t SkipGbkCharacter(std::string_view rest) {
  if (rest.size() < 2) return rest.size();
  const auto lead = static_cast<unsigned char>(rest[0]);
  const auto trail = static_cast<unsigned char>(rest[1]);
  const bool pair = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
  return pair ? 2 : 1;
}

size_t SkipUtf8Byte(std::string_view rest) {
  return rest.empty() ? 0 : 1;
}

// One '?' per UTF-16 code unit, as the Win32 conversion writes them.
size_t SkipUtf16Unit(std::string_view rest) {
  return std::min<size_t>(rest.size(), 2);
}

SkipRule SkipRuleFor(Charset charset) {
  return charset == Charset::kGbk ? SkipGbkCharacter : SkipUtf8Byte;
}

class Converter {
 public:
  Converter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsOpen()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool IsOpen() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Converts input; a sequence that does not convert fails the whole conversion (an empty
  // replacement) or is skipped by skip and replaced.
  std::optional<std::string> Run(std::string_view input, std::string_view replacement, SkipRule skip) {
    std::string output(input.size() * 2 + 16, '\0');
    size_t used = 0;
    char* in = const_cast<char*>(input.data());
    size_t in_left = input.size();
    while (in_left > 0) {
      char* out = output.data() + used;
      size_t out_left = output.size() - used;
      const size_t result = iconv(descriptor_, &in, &in_left, &out, &out_left);
      used = output.size() - out_left;
      if (result != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        output.resize(output.size() * 2);
        continue;
      }
      if (replacement.empty()) return std::nullopt;
      const size_t skipped = skip(std::string_view(in, in_left));
      in += skipped;
      in_left -= skipped;
      if (output.size() - used < replacement.size()) output.resize(output.size() * 2 + replacement.size());
      std::memcpy(output.data() + used, replacement.data(), replacement.size());
      used += replacement.size();
    }
    output.resize(used);
    return output;
  }

 private:
  iconv_t descriptor_;
};

std::optional<std::string> Convert(std::string_view input, const char* from, const char* to,
                                   OnFailure on_failure, std::string_view question_mark, SkipRule skip) {
  Converter converter(from, to);
  if (!converter.IsOpen()) return std::nullopt;
  return converter.Run(input, on_failure == OnFailure::kQuestionMark ? question_mark : std::string_view(),
                       skip);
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
