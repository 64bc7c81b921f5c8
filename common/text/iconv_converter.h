// One glibc iconv conversion from one character set to another, for the Linux conversions
// (encoding_iconv.cpp, code_pages_iconv.cpp).
#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

class IconvConverter {
 public:
  IconvConverter(const char* from, const char* to);
  ~IconvConverter();
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  bool IsOpen() const;

  // Converts input up to its end or up to the first sequence that does not convert; in_used
  // tells how many bytes of input were converted.
  std::string ConvertUntilFailure(std::string_view input, std::size_t& in_used);

 private:
  iconv_t descriptor_;
};

// The bytes of a sequence that does not convert at the start of rest (not empty) in a double-byte
// code page: a lead byte 0x81-0xFE with a trail byte 0x40-0xFE other than 0x7F goes as a pair,
// anything else as one byte.
std::size_t DoubleByteCharacterWidth(std::string_view rest);
