/*
 * Wraps one iconv descriptor, opened in the constructor and closed in the destructor only when the
 * open succeeded. ConvertUntilFailure converts as much as iconv accepts, doubling its output
 * buffer whenever iconv reports it full, and reports the bytes consumed so a caller can skip and
 * resume. DoubleByteCharacterWidth gives that skip width for double-byte code pages.
 */
#include "common/text/iconv_converter.h"

#include <cerrno>

IconvConverter::IconvConverter(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {}

IconvConverter::~IconvConverter() {
  if (IsOpen()) iconv_close(descriptor_);
}

bool IconvConverter::IsOpen() const {
  return descriptor_ != reinterpret_cast<iconv_t>(-1);
}

std::string IconvConverter::ConvertUntilFailure(std::string_view input, std::size_t& in_used) {
  std::string output(input.size() * 2 + 16, '\0');
  char* in = const_cast<char*>(input.data());
  std::size_t in_left = input.size();
  std::size_t out_used = 0;
  while (true) {
    char* out = output.data() + out_used;
    std::size_t out_left = output.size() - out_used;
    const std::size_t result = iconv(descriptor_, &in, &in_left, &out, &out_left);
    out_used = output.size() - out_left;
    // Only a full buffer (E2BIG) continues the loop; an invalid or incomplete sequence, or
    // completion, ends it.
    if (result != static_cast<std::size_t>(-1) || errno != E2BIG) break;
    output.resize(output.size() * 2);
  }
  in_used = input.size() - in_left;
  output.resize(out_used);
  return output;
}

std::size_t DoubleByteCharacterWidth(std::string_view rest) {
  if (rest.size() < 2) return 1;
  const auto lead = static_cast<unsigned char>(rest[0]);
  const auto trail = static_cast<unsigned char>(rest[1]);
  return lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
}
