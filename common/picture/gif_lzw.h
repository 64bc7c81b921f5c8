// The variable-length LZW code stream of a GIF frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Expands `codes` (the frame's data sub-blocks joined together) into colour indices. Reads
// until `count` indices are out, the end code comes, or the data runs out; false when the
// stream is malformed or yields fewer than `count` indices. Extra indices are dropped.
bool ExpandGifLzw(std::span<const std::uint8_t> codes, int min_code_size, std::size_t count,
                  std::vector<std::uint8_t>& indices);
