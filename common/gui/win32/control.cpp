/*
 * Keeps a control's properties in fields and mirrors them onto its child window when one exists,
 * so writes made while there is no window skip the window calls. Painting goes through a back
 * buffer that first receives the backdrop and then the control's Draw. Mouse input tracks pressed
 * and hot state. A press captures the mouse, and a release inside the control becomes OnClick,
 * whose event goes to the handlers bound by window and control name.
 */
#include "common/gui/win32/control.h"

#include <windowsx.h>

#include "common/gui/win32/back_buffer.h"
#include "common/gui/win32/backdrop.h"
#include "common/gui/win32/event_registry.h"
#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/top_window.h"

namespace {

constexpr COLORREF kDisabledTextColor = 0x00A0A0A0;

// A layout size of 0 or less keeps FontChoice's default size.
FontChoice LayoutFont(const gui::ControlLayout& layout) {
  FontChoice font;
  font.face = layout.font_face;
  if (layout.font_size > 0) font.size = layout.font_size;
  font.bold = ExtraFlag(layout, "bold");
  return font;
}

}  // namespace

// layout_ is held by reference, so the layout entry must outlive the control; the extra flag link
// turns on the hand pointer.
Control::Control(TopWindow& window, const gui::ControlLayout& layout)
    : window_(window),
      layout_(layout),
      bounds_{layout.x, layout.y, layout.x + layout.width, layout.y + layout.height},
      caption_(layout.caption),
      text_color_(layout.text_color),
      font_(LayoutFont(layout)),
      pointer_(ExtraFlag(layout, "link") ? 1 : 0),
      visible_(layout.visible),
      disabled_(layout.disabled) {}

Control::~Control() = default;

void Control::Create(HWND parent) {
  const WindowPlace place{bounds_.left, bounds_.top, bounds_.right - bounds_.left,
                          bounds_.bottom - bounds_.top};
  Adopt(CreateTargetWindow(*this, 0, WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, "", place, parent));
}

// Bringing the window to the top makes later-made controls lie over earlier ones, the same order
// the backdrop uses.
void Control::Adopt(HWND hwnd) {
  hwnd_ = hwnd;
  SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  if (disabled_) EnableWindow(hwnd_, FALSE);
}

RECT Control::Bounds() const {
  return bounds_;
}

// A control inside a tab shows only when its layout page is the tab's current page.
bool Control::Shown() const {
  const Control* tab = window_.ParentOf(*this);
  return visible_ && (tab == nullptr || tab->CurrentPage() == layout_.page);
}

void Control::ApplyVisibility() {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, Shown() && HasFace() ? SW_SHOWNA : SW_HIDE);
}

void Control::Write(gui::Prop prop, const gui::PropValue& value) {
  switch (prop) {
    case gui::Prop::kLeft:
    case gui::Prop::kTop:
    case gui::Prop::kWidth:
    case gui::Prop::kHeight: Move(prop, static_cast<int>(AsInt(value))); break;
    case gui::Prop::kVisible:
      visible_ = AsInt(value) != 0;
      ApplyVisibility();
      break;
    case gui::Prop::kDisabled:
      disabled_ = AsInt(value) != 0;
      if (hwnd_ != nullptr) EnableWindow(hwnd_, !disabled_);
      Repaint();
      break;
    case gui::Prop::kCaption:
      caption_ = AsText(value);
      Repaint();
      break;
    case gui::Prop::kTextColor:
      text_color_ = static_cast<COLORREF>(AsInt(value));
      Repaint();
      break;
    case gui::Prop::kFont:
      font_ = DecodeFontChoice(AsText(value));
      Repaint();
      break;
    case gui::Prop::kTag: tag_ = value; break;
    case gui::Prop::kMousePointer: pointer_ = AsInt(value); break;
    // Props a control doesn't know are ignored here, and Read answers 0 for them.
    default: break;
  }
}

gui::PropValue Control::Read(gui::Prop prop) const {
  switch (prop) {
    case gui::Prop::kLeft: return std::int64_t{bounds_.left};
    case gui::Prop::kTop: return std::int64_t{bounds_.top};
    case gui::Prop::kWidth: return std::int64_t{bounds_.right - bounds_.left};
    case gui::Prop::kHeight: return std::int64_t{bounds_.bottom - bounds_.top};
    case gui::Prop::kVisible: return std::int64_t{visible_ ? 1 : 0};
    case gui::Prop::kDisabled: return std::int64_t{disabled_ ? 1 : 0};
    case gui::Prop::kCaption: return caption_;
    case gui::Prop::kTextColor: return std::int64_t{text_color_};
    case gui::Prop::kFont: return EncodeFontChoice(font_);
    case gui::Prop::kTag: return tag_;
    case gui::Prop::kMousePointer: return pointer_;
    default: return std::int64_t{0};
  }
}

void Control::Draw(HDC, const RECT&) const {}

// Left and top keep the size, while width and height keep the corner: bounds (10,20,110,70) with
// kLeft 30 becomes (30,20,130,70).
void Control::Move(gui::Prop prop, int value) {
  const int width = bounds_.right - bounds_.left;
  const int height = bounds_.bottom - bounds_.top;
  if (prop == gui::Prop::kLeft) bounds_ = {value, bounds_.top, value + width, bounds_.bottom};
  if (prop == gui::Prop::kTop) bounds_ = {bounds_.left, value, bounds_.right, value + height};
  if (prop == gui::Prop::kWidth) bounds_.right = bounds_.left + value;
  if (prop == gui::Prop::kHeight) bounds_.bottom = bounds_.top + value;
  if (hwnd_ != nullptr) {
    MoveWindow(hwnd_, bounds_.left, bounds_.top, bounds_.right - bounds_.left, bounds_.bottom - bounds_.top,
               TRUE);
  }
}

void Control::Repaint() const {
  if (hwnd_ != nullptr) RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  // Controls above this one paint it as their backdrop, so they are redrawn too.
  window_.RepaintAbove(*this);
}

void Control::RepaintMouseState() const {
  if (ShowsMouseState()) Repaint();
}

void Control::DrawCaption(HDC dc, RECT area, UINT format) const {
  DrawCaption(dc, area, format, Font());
}

void Control::DrawCaption(HDC dc, RECT area, UINT format, HFONT font) const {
  HGDIOBJ old_font = SelectObject(dc, font);
  SetTextColor(dc, disabled_ ? kDisabledTextColor : text_color_);
  SetBkMode(dc, TRANSPARENT);
  // DT_NOPREFIX draws an ampersand in the caption as itself rather than underlining the next
  // letter.
  DrawTextA(dc, caption_.c_str(), static_cast<int>(caption_.size()), &area, format | DT_NOPREFIX);
  SelectObject(dc, old_font);
}

void Control::Raise(gui::Event event, const gui::EventArgs& args) const {
  FireEvent(window_.Name(), layout_.name, event, args);
}

void Control::OnClick(POINT) {
  Raise(gui::Event::kClicked);
}

LRESULT Control::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: return Paint();
    // Skipping the erase avoids flicker, since Paint covers the whole client area from the buffer.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: return ButtonDown();
    case WM_LBUTTONUP: return ButtonUp(lparam);
    // Losing capture any other way cancels the press, so the later release is not a click.
    case WM_CAPTURECHANGED: pressed_ = false; return 0;
    case WM_MOUSEMOVE: MouseMove(); return 0;
    case WM_MOUSELEAVE:
      hot_ = false;
      RepaintMouseState();
      return 0;
    case WM_SETCURSOR:
      if (SetPointer()) return TRUE;
      break;
    // Clearing the handle makes later property writes skip the destroyed window.
    case WM_NCDESTROY: hwnd_ = nullptr; return 0;
    default: break;
  }
  return DefWindowProcA(hwnd, message, wparam, lparam);
}

LRESULT Control::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  RECT area;
  GetClientRect(hwnd_, &area);
  {
    // The buffer is scoped so its destructor copies the picture to the screen before EndPaint.
    BackBuffer buffer(dc, area.right, area.bottom);
    PaintBackdrop(*this, buffer.Dc());
    Draw(buffer.Dc(), area);
  }
  EndPaint(hwnd_, &paint);
  return 0;
}

LRESULT Control::ButtonDown() {
  pressed_ = true;
  SetCapture(hwnd_);
  RepaintMouseState();
  return 0;
}

LRESULT Control::ButtonUp(LPARAM lparam) {
  // A release that didn't follow a press here, or came after capture was lost, is ignored.
  if (!pressed_) return 0;
  pressed_ = false;
  ReleaseCapture();
  RepaintMouseState();
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  RECT area;
  GetClientRect(hwnd_, &area);
  // Only a release inside the client rectangle counts as a click; dragging off and letting go
  // cancels it.
  if (PtInRect(&area, point)) OnClick(point);
  return 0;
}

void Control::MouseMove() {
  if (hot_) return;
  hot_ = true;
  // Asks for one WM_MOUSELEAVE per entry; hot_ keeps this from repeating on every move until that
  // message clears it.
  TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, hwnd_, 0};
  TrackMouseEvent(&track);
  RepaintMouseState();
}

bool Control::SetPointer() const {
  // Returning false leaves the cursor to DefWindowProcA.
  if (pointer_ == 0) return false;
  SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
  return true;
}
