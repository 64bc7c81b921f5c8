// Comparing a decoded GIF with the PNG drawn from the same pixels.
#pragma once

#include "common/picture/picture.h"

// Fails the running test unless the sizes match and every pixel matches the PNG's; the PNG's
// fully transparent pixels must be all four bytes 0.
void ExpectSamePixels(const DecodedPicture& gif, const DecodedPicture& png);
