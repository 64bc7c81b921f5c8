// JPEG pictures held in memory, read with libjpeg.
#pragma once

#include <string_view>

#include "common/picture/picture.h"

// Decodes a baseline or progressive JPEG into RGBA (alpha 255); false when libjpeg reports an
// error or a warning (such as data that ends early) or the picture is too large.
bool DecodeJpeg(std::string_view bytes, DecodedPicture& out);
