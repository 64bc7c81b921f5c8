// Small GDI drawing steps shared by the controls' faces.
#pragma once

#include <windows.h>

#include <cstdint>

// A layout's back colour when it has none.
inline constexpr std::uint32_t kNoBackColor = 0xFFFFFFFF;

void FillColor(HDC dc, const RECT& area, COLORREF color);
void FrameColor(HDC dc, const RECT& area, COLORREF color);
// A width x height rectangle centred in area, no larger than area.
RECT CentredIn(const RECT& area, int width, int height);
