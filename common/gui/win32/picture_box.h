// A picture drawn to the control's size (kPicture takes picture bytes); an animated GIF cycles
// through its frames while the control's window lives. Kinds that show a picture of their own
// build on it.
#pragma once

#include <memory>

#include "common/gui/win32/control.h"
#include "common/gui/win32/picture_animation.h"
#include "common/gui/win32/picture_bitmap.h"

class PictureBox : public Control {
 public:
  PictureBox(TopWindow& window, const gui::ControlLayout& layout);
  void Create(HWND parent) override;
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  // The frame showing now; nothing when there is no picture.
  const PictureBitmap* Picture() const;
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  std::unique_ptr<PictureAnimation> picture_;
};
