// SHA-256 message digests.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

using Sha256Digest = std::array<std::uint8_t, 32>;

// The SHA-256 digest of the bytes.
Sha256Digest Sha256(std::string_view bytes);
