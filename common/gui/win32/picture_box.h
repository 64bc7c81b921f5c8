// A picture drawn to the control's size (kPicture takes picture bytes). Kinds that show a
// picture of their own build on it.
#pragma once

#include <memory>

#include "common/gui/win32/control.h"
#include "common/gui/win32/picture_bitmap.h"

class PictureBox : public Control {
 public:
  PictureBox(TopWindow& window, const ControlLayout& layout);
  void Write(Prop prop, const PropValue& value) override;
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  const PictureBitmap* Picture() const { return picture_.get(); }

 private:
  std::unique_ptr<PictureBitmap> picture_;
};
