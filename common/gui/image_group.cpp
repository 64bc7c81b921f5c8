/*
 * Keeps a cell size and the raw bytes of each picture that decodes. LoadPicture returns 0 for
 * bytes that do not decode, else Count() after adding them.
 */
#include "common/gui/super_list.h"
#include "common/picture/picture.h"

void gui::ImageGroup::Create(int cell_width, int cell_height) {
  cell_width_ = cell_width;
  cell_height_ = cell_height;
  pictures_.clear();
}

int gui::ImageGroup::LoadPicture(std::string_view bytes) {
  DecodedPicture decoded;
  if (!DecodePicture(bytes, decoded)) return 0;
  pictures_.emplace_back(bytes);
  return Count();
}

void gui::ImageGroup::Destroy() {
  cell_width_ = 0;
  cell_height_ = 0;
  pictures_.clear();
}
