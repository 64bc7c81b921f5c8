// A one-line edit box: the system's edit control, its text being kCaption. extra readonly=1
// makes it read-only.
#pragma once

#include "common/gui/win32/control.h"

class EditBox : public Control {
 public:
  EditBox(TopWindow& window, const gui::ControlLayout& layout);
  void Create(HWND parent) override;
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
};
