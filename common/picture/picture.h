// Decoding the pictures held in memory for the window controls (PNG with libpng, JPEG with
// libjpeg; GIF frames are decoded by our own small reader).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// One frame of a picture: a still picture has one, an animated GIF one per frame.
struct PictureFrame {
  DecodedPicture picture;
  int delay_ms = 0;  // how long the frame stays before the next one, as the file gives it
};

// Decodes PNG, JPEG or the first frame of a GIF by its signature; false when the bytes are
// not a picture it can read.
bool DecodePicture(std::string_view bytes, DecodedPicture& out);

// Decodes every frame: all the frames of a GIF, the one frame of any other picture. False (and
// no frames) when the bytes are not a picture it can read.
bool DecodePictureFrames(std::string_view bytes, std::vector<PictureFrame>& frames);
