// A text label: its caption in its colour and font over its background colour, or over what
// lies beneath it when it has none (transparent). Lines wrap at the label's width; the text
// block is centred vertically. A click raises kClicked (link labels).
#pragma once

#include "common/gui/win32/control.h"

class Label : public Control {
 public:
  Label(TopWindow& window, const ControlLayout& layout);
  void Draw(HDC dc, const RECT& area) const override;

 private:
  UINT alignment_;
};
