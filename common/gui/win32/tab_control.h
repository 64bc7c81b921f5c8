// A page container without a tab strip: the controls placed on it show only while the program
// has their page chosen (kPage, from 1).
#pragma once

#include "common/gui/win32/control.h"

class TabControl : public Control {
 public:
  TabControl(TopWindow& window, const gui::ControlLayout& layout);
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Draw(HDC dc, const RECT& area) const override;
  int CurrentPage() const override { return page_; }

 private:
  int page_;
};
