// The largest picture the decoders accept. The program's pictures are window-sized; the limit
// keeps a damaged header from asking for gigabytes.
#pragma once

#include <cstdint>

inline constexpr std::uint64_t kMaxPicturePixels = 16u * 1024u * 1024u;

// The pixels of all the frames of an animation together.
inline constexpr std::uint64_t kMaxAnimationPixels = kMaxPicturePixels;

inline bool PictureSizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width * height <= kMaxPicturePixels;
}
