// A decoded picture held as a 32-bit DIB section with premultiplied alpha, drawn with
// AlphaBlend (pictures with transparency) or StretchBlt (opaque ones).
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

#include "common/picture/picture.h"

class PictureBitmap {
 public:
  // Nothing when the bytes are not a picture the decoder reads.
  static std::unique_ptr<PictureBitmap> FromBytes(std::string_view bytes);
  // Nothing when the picture is empty or the bitmap cannot be made.
  static std::unique_ptr<PictureBitmap> FromPicture(const DecodedPicture& picture);
  ~PictureBitmap();
  PictureBitmap(const PictureBitmap&) = delete;
  PictureBitmap& operator=(const PictureBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Draws the whole picture scaled into the rectangle.
  void Draw(HDC dc, const RECT& target) const;

 private:
  PictureBitmap(HBITMAP bitmap, int width, int height, bool has_alpha);
  HBITMAP bitmap_;
  int width_;
  int height_;
  bool has_alpha_;
};
