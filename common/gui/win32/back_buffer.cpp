/*
 * Pairs a memory DC with a target-compatible bitmap of at least 1×1; the destructor copies it to
 * the target's origin, then restores the old bitmap and frees both.
 */
#include "common/gui/win32/back_buffer.h"

BackBuffer::BackBuffer(HDC target, int width, int height)
    : target_(target),
      width_(width),
      height_(height),
      dc_(CreateCompatibleDC(target)),
      bitmap_(CreateCompatibleBitmap(target, width > 0 ? width : 1, height > 0 ? height : 1)),
      old_bitmap_(SelectObject(dc_, bitmap_)) {
  SetBkMode(dc_, TRANSPARENT);
}

BackBuffer::~BackBuffer() {
  BitBlt(target_, 0, 0, width_, height_, dc_, 0, 0, SRCCOPY);
  SelectObject(dc_, old_bitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}
