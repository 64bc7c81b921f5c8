/*
 * Uses the system EDIT control as its face instead of Draw. Create makes it directly, with the
 * caption as starting text, rather than through Control::Create. Reads of kCaption come from the
 * window, so they include what the user typed.
 */
#include "common/gui/win32/edit_box.h"

#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/window_text.h"

EditBox::EditBox(TopWindow& window, const gui::ControlLayout& layout) : Control(window, layout) {}

void EditBox::Create(HWND parent) {
  const RECT bounds = Bounds();
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | ES_AUTOHSCROLL |
                      (ExtraFlag(Layout(), "readonly") ? ES_READONLY : 0);
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", Caption().c_str(), style, bounds.left, bounds.top,
                              bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  Adopt(edit);
  // Sets the font after Adopt without redrawing, since the window starts hidden.
  SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(Font()), FALSE);
}

void EditBox::Write(gui::Prop prop, const gui::PropValue& value) {
  Control::Write(prop, value);
  // Control::Write has already stored the caption and font; these lines pass them on to the edit
  // window.
  if (prop == gui::Prop::kCaption) SetWindowTextA(Handle(), AsText(value).c_str());
  if (prop == gui::Prop::kFont) SendMessageA(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(Font()), TRUE);
}

gui::PropValue EditBox::Read(gui::Prop prop) const {
  if (prop != gui::Prop::kCaption) return Control::Read(prop);
  return WindowText(Handle());
}
