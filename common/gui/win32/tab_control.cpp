/*
 * Keeps the chosen page number of a page container and, when it changes, has each control whose
 * parent is this container recompute its visibility; every other property goes to the base
 * Control.
 */
#include "common/gui/win32/tab_control.h"

#include "common/gui/win32/paint_tools.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/top_window.h"

TabControl::TabControl(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), page_(layout.start_page > 0 ? layout.start_page : 1) {}

void TabControl::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kPage) {
    Control::Write(prop, value);
    return;
  }
  page_ = static_cast<int>(AsInt(value));
  for (const auto& control : Window().Controls()) {
    if (Window().ParentOf(*control) == this) control->ApplyVisibility();
  }
}

gui::PropValue TabControl::Read(gui::Prop prop) const {
  if (prop == gui::Prop::kPage) return std::int64_t{page_};
  return Control::Read(prop);
}

void TabControl::Draw(HDC dc, const RECT& area) const {
  if (Layout().back_color == kNoBackColor) return;
  FillColor(dc, area, Layout().back_color);
}
