// SHA-256 message digests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

// The digest of bytes given piece by piece (a file read in chunks).
class Sha256Stream {
 public:
  Sha256Stream();
  void Add(std::string_view bytes);
  // The digest of everything added so far.
  Sha256Digest Finish();

 private:
  std::array<std::uint32_t, 8> state_;
  std::string pending_;  // fewer than 64 bytes not compressed yet
  std::uint64_t size_ = 0;
};

// The SHA-256 digest of the bytes.
Sha256Digest Sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(const Sha256Digest& digest);
