// PNG pictures held in memory, read with libpng.
#pragma once

#include <string_view>

#include "common/picture/picture.h"

// Decodes a whole PNG into RGBA; false when libpng cannot read it or it is too large.
bool DecodePng(std::string_view bytes, DecodedPicture& out);
