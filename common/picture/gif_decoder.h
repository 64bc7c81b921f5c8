// GIF pictures held in memory: the first frame alone, or every frame of an animation composed
// onto the logical screen.
#pragma once

#include <string_view>
#include <vector>

#include "common/picture/picture.h"

// Decodes the first frame of a GIF onto a canvas of the logical screen's size. Pixels outside
// the frame and pixels of the transparent colour are transparent (all four bytes 0). False when
// the data is malformed, ends before the frame does or the picture is too large.
bool DecodeGifFirstFrame(std::string_view bytes, DecodedPicture& out);

// Decodes every frame, each composed over what the frames before it left on the screen (as
// their disposal says), with its delay. A file whose data stops between two blocks keeps the
// frames it holds; false when no frame is whole, when any block is malformed or cut short, or
// when all the frames together pass kMaxAnimationPixels (no frames then).
bool DecodeGifFrames(std::string_view bytes, std::vector<PictureFrame>& frames);
