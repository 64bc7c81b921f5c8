/*
 * Draws the system check mark, 13 pixels square, at the area's left, greyed when disabled, with
 * the caption 4 pixels after it. kChecked is kept here, while other props go to Control.
 */
#include "common/gui/win32/check_box.h"

#include "common/gui/win32/prop_values.h"

namespace {

constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;

}  // namespace

CheckBox::CheckBox(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), checked_(layout.checked) {}

void CheckBox::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kChecked) {
    Control::Write(prop, value);
    return;
  }
  checked_ = AsInt(value) != 0;
  Repaint();
}

gui::PropValue CheckBox::Read(gui::Prop prop) const {
  if (prop == gui::Prop::kChecked) return std::int64_t{checked_ ? 1 : 0};
  return Control::Read(prop);
}

void CheckBox::Draw(HDC dc, const RECT& area) const {
  // Centres the box vertically: a 21-pixel-high area puts it at rows 4 to 17.
  const int top = (area.bottom - area.top - kBoxSize) / 2;
  RECT box{area.left, top, area.left + kBoxSize, top + kBoxSize};
  const UINT state = DFCS_BUTTONCHECK | (checked_ ? DFCS_CHECKED : 0) | (Disabled() ? DFCS_INACTIVE : 0);
  DrawFrameControl(dc, &box, DFC_BUTTON, state);
  RECT text = area;
  text.left += kBoxSize + kCaptionGap;
  DrawCaption(dc, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void CheckBox::OnClick(POINT) {
  // Flips and repaints before raising kClicked, so a handler reads the new state.
  checked_ = !checked_;
  Repaint();
  Raise(gui::Event::kClicked);
}
