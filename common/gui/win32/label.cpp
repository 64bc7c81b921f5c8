/*
 * Draws a label's caption over its optional back colour. The horizontal alignment comes from the
 * layout's extra "align" key. gui::FittingTextSize picks a size between the label's own and
 * kSmallestTextSize, testing each one by measuring the wrapped caption with TextHeight. The block
 * is then shifted down to sit in the vertical middle of the area.
 */
#include "common/gui/win32/label.h"

#include "common/gui/text_fit.h"
#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/paint_tools.h"

namespace {

// A caption too long for its label at the label's own size is drawn smaller, down to this size
// in points, rather than cut off at the label's edge.
constexpr int kSmallestTextSize = 8;

UINT Alignment(const gui::ControlLayout& layout) {
  const std::string align = ExtraText(layout, "align");
  // Any other value, or no key at all, gives left alignment.
  if (align == "center") return DT_CENTER;
  if (align == "right") return DT_RIGHT;
  return DT_LEFT;
}

}  // namespace

int Label::TextHeight(HDC dc, HFONT font, const RECT& area) const {
  RECT measured = area;
  // The font is selected only for measuring and then restored, so the caller's DC is left as it
  // was.
  HGDIOBJ old_font = SelectObject(dc, font);
  DrawTextA(dc, Caption().c_str(), static_cast<int>(Caption().size()), &measured,
            alignment_ | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  SelectObject(dc, old_font);
  return measured.bottom - measured.top;
}

Label::Label(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), alignment_(Alignment(layout)) {}

void Label::Draw(HDC dc, const RECT& area) const {
  // With no back colour nothing is filled, so whatever lies beneath shows through.
  if (Layout().back_color != kNoBackColor) FillColor(dc, area, Layout().back_color);
  const int height = area.bottom - area.top;
  const FontChoice& own = FontSetting();
  auto font_at = [&own](int size) {
    FontChoice choice = own;
    choice.size = size;
    return FontFor(choice);
  };
  HFONT font = font_at(gui::FittingTextSize(
      own.size, kSmallestTextSize, [&](int size) { return TextHeight(dc, font_at(size), area) <= height; }));
  RECT text = area;
  const int spare = height - TextHeight(dc, font, area);
  // Height 40 and text 24 leave 16 spare, moving the top down 8; text taller than the area leaves
  // the top where it is.
  if (spare > 0) text.top += spare / 2;
  DrawCaption(dc, text, alignment_ | DT_WORDBREAK, font);
}
