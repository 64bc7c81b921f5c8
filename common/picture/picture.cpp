#include "common/picture/picture.h"

#include "common/picture/gif_decoder.h"
#include "common/picture/jpeg_decoder.h"
#include "common/picture/png_decoder.h"

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8\xff";
constexpr std::string_view kGif87Signature = "GIF87a";
constexpr std::string_view kGif89Signature = "GIF89a";

}  // namespace

bool DecodePicture(std::string_view bytes, DecodedPicture& out) {
  bool decoded = false;
  if (bytes.starts_with(kPngSignature)) {
    decoded = DecodePng(bytes, out);
  } else if (bytes.starts_with(kJpegSignature)) {
    decoded = DecodeJpeg(bytes, out);
  } else if (bytes.starts_with(kGif87Signature) || bytes.starts_with(kGif89Signature)) {
    decoded = DecodeGifFirstFrame(bytes, out);
  }
  if (!decoded) out = DecodedPicture{};
  return decoded;
}
