// A check box: the system's check mark and the caption beside it; a click turns kChecked over
// and raises kClicked.
#pragma once

#include "common/gui/win32/control.h"

class CheckBox : public Control {
 public:
  CheckBox(TopWindow& window, const gui::ControlLayout& layout);
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  void OnClick(POINT point) override;

 private:
  bool checked_;
};
