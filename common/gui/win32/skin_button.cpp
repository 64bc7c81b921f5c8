/*
 * Draws a push button from a skin picture decoded from bytes, or the system push-button face when
 * there is no skin, and then the caption, nudged one pixel right and down while pressed. The bytes
 * are kept so that kButtonSkin reads back exactly what was loaded or written.
 */
#include "common/gui/win32/skin_button.h"

#include "common/embedded.h"
#include "common/gui/win32/prop_values.h"

void DrawButtonFace(HDC dc, const RECT& area, const PictureBitmap* skin, bool pressed) {
  if (skin != nullptr) {
    skin->Draw(dc, area);
    return;
  }
  RECT face = area;
  DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

// skin_ decodes skin_bytes_, so skin_bytes_ must stay declared before it in the class.
SkinButton::SkinButton(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout),
      skin_bytes_(EmbeddedFile(layout.picture)),
      skin_(PictureBitmap::FromBytes(skin_bytes_)) {}

void SkinButton::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kButtonSkin) {
    Control::Write(prop, value);
    return;
  }
  skin_bytes_ = AsText(value);
  skin_ = PictureBitmap::FromBytes(skin_bytes_);
  Repaint();
}

gui::PropValue SkinButton::Read(gui::Prop prop) const {
  if (prop == gui::Prop::kButtonSkin) return skin_bytes_;
  return Control::Read(prop);
}

void SkinButton::Draw(HDC dc, const RECT& area) const {
  DrawButtonFace(dc, area, skin_.get(), Pressed());
  RECT text = area;
  if (Pressed()) OffsetRect(&text, 1, 1);
  DrawCaption(dc, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
