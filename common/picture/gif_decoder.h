// GIF pictures held in memory: only the first frame is read.
#pragma once

#include <string_view>

#include "common/picture/picture.h"

// Decodes the first frame of a GIF onto a canvas of the logical screen's size. Pixels outside
// the frame and pixels of the transparent colour are transparent (all four bytes 0). False when
// the data is malformed, ends before the frame does or the picture is too large.
bool DecodeGifFirstFrame(std::string_view bytes, DecodedPicture& out);
