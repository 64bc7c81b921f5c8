// A progress bar from 0 to 100 (kProgress; values outside are held at the ends): a track in
// the back colour and a bar filled to the position.
#pragma once

#include "common/gui/win32/control.h"

class ProgressBar : public Control {
 public:
  ProgressBar(TopWindow& window, const gui::ControlLayout& layout);
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Draw(HDC dc, const RECT& area) const override;

 private:
  int position_ = 0;
};
