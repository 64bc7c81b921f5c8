// Fonts of the controls: a face (GBK), a size in points and a weight. A control's font is
// stored with it as a blob "<size>,<bold>,<face>" (kFont), which other controls can be given.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

struct FontChoice {
  std::string face;  // GBK; empty for the default face
  int size = 9;      // points
  bool bold = false;
};

std::string EncodeFontChoice(const FontChoice& choice);
// A blob that cannot be read gives the default font.
FontChoice DecodeFontChoice(std::string_view blob);

// The GDI font for the choice, made once and kept for the run. A face that is not installed
// falls back to the first installed of the program's Chinese faces, then to any face that has
// the GB2312 character set. Window thread only.
HFONT FontFor(const FontChoice& choice);
