// A text label: its caption in its colour and font over its background colour, or over what
// lies beneath it when it has none (transparent). Lines wrap at the label's width; the text
// block is centred vertically, and drawn smaller when it would not fit the label's height at the
// label's own size. A click raises kClicked (link labels).
#pragma once

#include "common/gui/win32/control.h"

class Label : public Control {
 public:
  Label(TopWindow& window, const gui::ControlLayout& layout);
  void Draw(HDC dc, const RECT& area) const override;

 private:
  // The height of the caption wrapped at the area's width in that font.
  int TextHeight(HDC dc, HFONT font, const RECT& area) const;

  UINT alignment_;
};
