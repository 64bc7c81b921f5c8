#include "common/gui/win32/picture_box.h"

#include "common/embedded.h"
#include "common/gui/win32/prop_values.h"

PictureBox::PictureBox(TopWindow& window, const ControlLayout& layout)
    : Control(window, layout), picture_(PictureBitmap::FromBytes(EmbeddedFile(layout.picture))) {}

void PictureBox::Write(Prop prop, const PropValue& value) {
  if (prop != Prop::kPicture) {
    Control::Write(prop, value);
    return;
  }
  picture_ = PictureBitmap::FromBytes(AsText(value));
  Repaint();
}

void PictureBox::Draw(HDC dc, const RECT& area) const {
  if (picture_ != nullptr) picture_->Draw(dc, area);
}
