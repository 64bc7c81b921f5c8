/*
 * After asserting equal sizes, walks both buffers one pixel (four bytes) at a time, so the slices
 * never run past either buffer. The first mismatch stops the test and reports its pixel index.
 */
#include "common/picture/tests/pixel_compare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

void ExpectSamePixels(const DecodedPicture& gif, const DecodedPicture& png) {
  ASSERT_EQ(gif.width, png.width);
  ASSERT_EQ(gif.height, png.height);
  ASSERT_EQ(gif.rgba.size(), png.rgba.size());
  for (std::size_t i = 0; i < png.rgba.size(); i += 4) {
    // A PNG pixel with alpha 0 has its colour bytes ignored, and the GIF's must then be all zero.
    const bool clear = png.rgba[i + 3] == 0;
    const std::vector<std::uint8_t> expected =
        clear ? std::vector<std::uint8_t>{0, 0, 0, 0}
              : std::vector<std::uint8_t>(png.rgba.begin() + i, png.rgba.begin() + i + 4);
    ASSERT_EQ(std::vector<std::uint8_t>(gif.rgba.begin() + i, gif.rgba.begin() + i + 4), expected)
        << "pixel " << i / 4;
  }
}
