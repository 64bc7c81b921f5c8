/*
 * Fills or frames a rectangle with a solid brush that is made and deleted on each call, and
 * centres a rectangle inside another.
 */
#include "common/gui/win32/paint_tools.h"

#include <algorithm>

void FillColor(HDC dc, const RECT& area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

void FrameColor(HDC dc, const RECT& area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FrameRect(dc, &area, brush);
  DeleteObject(brush);
}

RECT CentredIn(const RECT& area, int width, int height) {
  // Area 100x50 with a 40x80 request gives 40x50 at left + 30, top + 0.
  width = std::min<int>(width, area.right - area.left);
  height = std::min<int>(height, area.bottom - area.top);
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  return RECT{left, top, left + width, top + height};
}
