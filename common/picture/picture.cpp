/*
 * Chooses a decoder by the bytes the data starts with, checking PNG first, then JPEG, then the two
 * GIF versions; any other data is not decoded.
 */
#include "common/picture/picture.h"

#include <utility>

#include "common/picture/gif_decoder.h"
#include "common/picture/jpeg_decoder.h"
#include "common/picture/png_decoder.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr std::string_view kGif87Signature = "GIF87a";
constexpr std::string_view kGif89Signature = "GIF89a";

bool IsGif(std::string_view bytes) {
  return bytes.starts_with(kGif87Signature) || bytes.starts_with(kGif89Signature);
}

}  // namespace

bool DecodePicture(std::string_view bytes, DecodedPicture& out) {
  bool decoded = false;
  if (bytes.starts_with(kPngSignature)) {
    decoded = DecodePng(bytes, out);
  } else if (bytes.starts_with(kJpegSignature)) {
    decoded = DecodeJpeg(bytes, out);
  } else if (IsGif(bytes)) {
    decoded = DecodeGifFirstFrame(bytes, out);
  }
  // A decoder that fails may already have set part of out, such as a PNG's size, so out is reset
  // to an empty picture.
  if (!decoded) out = DecodedPicture{};
  return decoded;
}

bool DecodePictureFrames(std::string_view bytes, std::vector<PictureFrame>& frames) {
  frames.clear();
  if (IsGif(bytes)) return DecodeGifFrames(bytes, frames);
  PictureFrame still;
  if (!DecodePicture(bytes, still.picture)) return false;
  frames.push_back(std::move(still));
  return true;
}
