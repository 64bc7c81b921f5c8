/*
 * Turns a decoded RGBA picture into a top-down 32-bit DIB section of premultiplied BGRA pixels,
 * and draws it scaled into a rectangle. FromBytes decodes the bytes and hands the result to
 * FromPicture. FromPicture checks the size, creates the section, fills it and notes whether any
 * pixel is translucent. That flag picks AlphaBlend or StretchBlt in Draw. The object owns the
 * HBITMAP and deletes it when destroyed.
 */
#include "common/gui/win32/picture_bitmap.h"

#include <cstdint>

namespace {

// Fills the DIB's BGRA pixels from RGBA rows, premultiplying by alpha; true when any pixel is
// not fully opaque.
bool FillPremultiplied(const DecodedPicture& picture, std::uint8_t* pixels) {
  bool has_alpha = false;
  const std::size_t count =
      static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height);
  for (std::size_t i = 0; i < count; ++i) {
    // rgba must hold four bytes for each of the width x height pixels.
    const std::uint8_t* source = &picture.rgba[i * 4];
    const unsigned alpha = source[3];
    std::uint8_t* target = &pixels[i * 4];
    // RGBA (200,100,50,128) becomes B 25, G 50, R 100, A 128: each channel is scaled by alpha and
    // the red and blue bytes swap places.
    target[0] = static_cast<std::uint8_t>(source[2] * alpha / 255);
    target[1] = static_cast<std::uint8_t>(source[1] * alpha / 255);
    target[2] = static_cast<std::uint8_t>(source[0] * alpha / 255);
    target[3] = static_cast<std::uint8_t>(alpha);
    // A fully opaque picture leaves this false and is drawn with StretchBlt.
    has_alpha = has_alpha || alpha != 255;
  }
  return has_alpha;
}

}  // namespace

std::unique_ptr<PictureBitmap> PictureBitmap::FromBytes(std::string_view bytes) {
  DecodedPicture picture;
  if (!DecodePicture(bytes, picture)) return nullptr;
  return FromPicture(picture);
}

std::unique_ptr<PictureBitmap> PictureBitmap::FromPicture(const DecodedPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0) return nullptr;
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // bits receives the section's own pixel memory, which is filled in directly below.
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // On failure nothing is written and no object is made.
  if (bitmap == nullptr) return nullptr;
  const bool has_alpha = FillPremultiplied(picture, static_cast<std::uint8_t*>(bits));
  return std::unique_ptr<PictureBitmap>(new PictureBitmap(bitmap, picture.width, picture.height, has_alpha));
}

PictureBitmap::PictureBitmap(HBITMAP bitmap, int width, int height, bool has_alpha)
    : bitmap_(bitmap), width_(width), height_(height), has_alpha_(has_alpha) {}

PictureBitmap::~PictureBitmap() {
  DeleteObject(bitmap_);
}

void PictureBitmap::Draw(HDC dc, const RECT& target) const {
  HDC source = CreateCompatibleDC(dc);
  // The bitmap is selected into a memory DC for the blit; the old object is restored before the DC
  // is deleted.
  HGDIOBJ old = SelectObject(source, bitmap_);
  const int width = target.right - target.left;
  const int height = target.bottom - target.top;
  if (has_alpha_) {
    // A constant alpha of 255 with AC_SRC_ALPHA blends by each pixel's own alpha, which AlphaBlend
    // expects premultiplied, as FillPremultiplied made it.
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, target.left, target.top, width, height, source, 0, 0, width_, height_, blend);
  } else {
    // HALFTONE smooths the scaling; the previous mode is restored afterwards.
    int old_mode = SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, target.left, target.top, width, height, source, 0, 0, width_, height_, SRCCOPY);
    SetStretchBltMode(dc, old_mode);
  }
  SelectObject(source, old);
  DeleteDC(source);
}
