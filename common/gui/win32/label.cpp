#include "common/gui/win32/label.h"

#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/paint_tools.h"

namespace {

UINT Alignment(const ControlLayout& layout) {
  const std::string align = ExtraText(layout, "align");
  if (align == "center") return DT_CENTER;
  if (align == "right") return DT_RIGHT;
  return DT_LEFT;
}

}  // namespace

Label::Label(TopWindow& window, const ControlLayout& layout)
    : Control(window, layout), alignment_(Alignment(layout)) {}

void Label::Draw(HDC dc, const RECT& area) const {
  if (Layout().back_color != kNoBackColor) FillColor(dc, area, Layout().back_color);
  RECT measured = area;
  HGDIOBJ old_font = SelectObject(dc, Font());
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &measured,
            alignment_ | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  SelectObject(dc, old_font);
  RECT text = area;
  const int spare = (area.bottom - area.top) - (measured.bottom - measured.top);
  if (spare > 0) text.top += spare / 2;
  DrawCaption(dc, text, alignment_ | DT_WORDBREAK);
}
