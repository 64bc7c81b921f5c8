/*
 * Keeps a position held to 0..100 and paints a track over the whole area, then a bar filling the
 * inner area (one pixel in from each edge) in proportion to the position, then a border on top.
 */
#include "common/gui/win32/progress_bar.h"

#include <algorithm>

#include "common/gui/win32/paint_tools.h"
#include "common/gui/win32/prop_values.h"

namespace {

constexpr COLORREF kTrackColor = 0x00E6E6E6;
constexpr COLORREF kBorderColor = 0x00C8C8C8;
constexpr COLORREF kBarColor = 0x00E4A43E;

}  // namespace

ProgressBar::ProgressBar(TopWindow& window, const gui::ControlLayout& layout) : Control(window, layout) {}

void ProgressBar::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kProgress) {
    Control::Write(prop, value);
    return;
  }
  position_ = static_cast<int>(std::clamp<std::int64_t>(AsInt(value), 0, 100));
  Repaint();
}

gui::PropValue ProgressBar::Read(gui::Prop prop) const {
  if (prop == gui::Prop::kProgress) return std::int64_t{position_};
  return Control::Read(prop);
}

void ProgressBar::Draw(HDC dc, const RECT& area) const {
  FillColor(dc, area, Layout().back_color != kNoBackColor ? Layout().back_color : kTrackColor);
  RECT bar = area;
  InflateRect(&bar, -1, -1);
  // Inner width times position over 100: an inner width of 198 at position 50 gives 99 pixels, and
  // at 0 nothing is filled.
  bar.right = bar.left + (bar.right - bar.left) * position_ / 100;
  if (bar.right > bar.left) FillColor(dc, bar, kBarColor);
  FrameColor(dc, area, kBorderColor);
}
