/*
 * A picture box with two extra still pictures, for the selected and disabled looks, and a selected
 * flag read and written as kSelected. Draw uses the disabled picture when the control is disabled.
 * Otherwise it uses the selected picture when the button is selected, hot or pressed, and else the
 * box's current frame. The caption is then drawn centred on a single line.
 */
#include "common/gui/win32/picture_button.h"

#include "common/embedded.h"
#include "common/gui/win32/prop_values.h"

PictureButton::PictureButton(TopWindow& window, const gui::ControlLayout& layout)
    : PictureBox(window, layout),
      selected_picture_(PictureBitmap::FromBytes(EmbeddedFile(layout.picture_selected))),
      disabled_picture_(PictureBitmap::FromBytes(EmbeddedFile(layout.picture_disabled))),
      selected_(layout.checked) {}

void PictureButton::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kSelected) {
    PictureBox::Write(prop, value);
    return;
  }
  // Any nonzero value selects the button.
  selected_ = AsInt(value) != 0;
  Repaint();
}

gui::PropValue PictureButton::Read(gui::Prop prop) const {
  // Reads back as exactly 1 or 0.
  if (prop == gui::Prop::kSelected) return std::int64_t{selected_ ? 1 : 0};
  return PictureBox::Read(prop);
}

void PictureButton::Draw(HDC dc, const RECT& area) const {
  const PictureBitmap* picture = Picture();
  if (Disabled() && disabled_picture_ != nullptr) {
    picture = disabled_picture_.get();
  } else if (!Disabled() && (selected_ || Hot() || Pressed()) && selected_picture_ != nullptr) {
    picture = selected_picture_.get();
  }
  if (picture != nullptr) picture->Draw(dc, area);
  DrawCaption(dc, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
