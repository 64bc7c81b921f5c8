#include "common/picture/jpeg_decoder.h"

#include <jpeglib.h>

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include "common/picture/picture_limits.h"

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// DecodeJpeg. Only libjpeg's frames and ReadJpeg (which owns nothing) lie between the two.
struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void DiscardMessage(j_common_ptr) {}

// Reads the picture into `out`; false when libjpeg has warned (damaged or short data).
bool ReadJpeg(jpeg_decompress_struct& info, std::string_view bytes, DecodedPicture& out) {
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!PictureSizeAllowed(info.image_width, info.image_height)) return false;
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  const std::size_t row_bytes = static_cast<std::size_t>(out.width) * 4;
  out.rgba.resize(row_bytes * static_cast<std::size_t>(out.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + row_bytes * info.output_scanline;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  return info.err->num_warnings == 0;
}

}  // namespace

bool DecodeJpeg(std::string_view bytes, DecodedPicture& out) {
  jpeg_decompress_struct info{};
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JumpOnError;
  errors.manager.output_message = DiscardMessage;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  const bool read = ReadJpeg(info, bytes, out);
  jpeg_destroy_decompress(&info);
  return read;
}
