/*
 * Decodes a PNG with libpng's simplified API; PngImage frees the reading state on every return,
 * including each early false.
 */
#include "common/picture/png_decoder.h"

#include <png.h>

#include "common/picture/picture_limits.h"

namespace {

// Frees libpng's reading state however the decode ends.
class PngImage {
 public:
  PngImage() { image_.version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(&image_); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;

  png_image* get() { return &image_; }

 private:
  png_image image_{};
};

}  // namespace

bool DecodePng(std::string_view bytes, DecodedPicture& out) {
  PngImage png;
  png_image* image = png.get();
  if (!png_image_begin_read_from_memory(image, bytes.data(), bytes.size())) return false;
  if (!PictureSizeAllowed(image->width, image->height)) return false;
  image->format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image->width);
  out.height = static_cast<int>(image->height);
  // With the RGBA format set, PNG_IMAGE_SIZE is width * height * 4, so a 3 by 2 picture gets 24
  // bytes; the row stride of 0 below lets libpng use that packed row length.
  out.rgba.resize(PNG_IMAGE_SIZE(*image));
  return png_image_finish_read(image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}
