// A button drawn as pictures: the normal one, the selected one (shown while on, under the
// mouse or pressed) and the disabled one, with an optional caption over them.
#pragma once

#include <memory>

#include "common/gui/win32/picture_box.h"

class PictureButton : public PictureBox {
 public:
  PictureButton(TopWindow& window, const gui::ControlLayout& layout);
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  bool ShowsMouseState() const override { return true; }

 private:
  std::unique_ptr<PictureBitmap> selected_picture_;
  std::unique_ptr<PictureBitmap> disabled_picture_;
  bool selected_;
};
