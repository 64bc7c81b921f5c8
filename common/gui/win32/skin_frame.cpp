/*
 * Paints a skinned window frame: its picture or back colour, the window title clipped to the
 * caption band, and up to two caption buttons at the top-right. Mouse moves track which button is
 * hot for highlighting. A press in the band outside the buttons becomes a system window drag. A
 * click on a button raises kCaptionButton, and for close it also posts a close request.
 */
#include "common/gui/win32/skin_frame.h"

#include <windowsx.h>

#include <string>

#include "common/embedded.h"
#include "common/gui/win32/layout_extra.h"
#include "common/gui/win32/paint_tools.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_text.h"

namespace {

constexpr int kButtonWidth = 32;
constexpr int kButtonHeight = 30;
constexpr int kDefaultCaptionHeight = 32;
constexpr int kTitleIndent = 12;
constexpr COLORREF kHotButtonColor = 0x00D8A060;
constexpr COLORREF kHotCloseColor = 0x002311E8;

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
}

}  // namespace

SkinFrame::SkinFrame(TopWindow& window, const gui::ControlLayout& layout)
    : PictureBox(window, layout),
      caption_height_(ExtraNumber(layout, "caption_height", kDefaultCaptionHeight)),
      has_minimise_(ExtraText(layout, "minimise") != "0"),
      minimise_picture_(PictureBitmap::FromBytes(EmbeddedFile(ExtraText(layout, "minimise_picture")))),
      close_picture_(PictureBitmap::FromBytes(EmbeddedFile(ExtraText(layout, "close_picture")))) {}

// Close always exists; any other number, minimise included, exists only when has_minimise_ is set.
bool SkinFrame::HasButton(int button) const {
  return button == gui::kCaptionClose || has_minimise_;
}

// Close takes the last kButtonWidth pixels of the top edge and minimise the strip left of it. For
// a frame 400 wide, close spans x 368..400 and minimise spans 336..368, both 30 high.
RECT SkinFrame::ButtonRect(int button) const {
  const RECT bounds = Bounds();
  const int right = bounds.right - bounds.left - (button == gui::kCaptionClose ? 0 : kButtonWidth);
  return RECT{right - kButtonWidth, 0, right, kButtonHeight};
}

int SkinFrame::ButtonAt(POINT point) const {
  for (int button : {gui::kCaptionMinimise, gui::kCaptionClose}) {
    const RECT rect = ButtonRect(button);
    if (HasButton(button) && PtInRect(&rect, point)) return button;
  }
  return 0;
}

void SkinFrame::DrawButton(HDC dc, int button) const {
  if (!HasButton(button)) return;
  const RECT rect = ButtonRect(button);
  if (hot_button_ == button) {
    FillColor(dc, rect, button == gui::kCaptionClose ? kHotCloseColor : kHotButtonColor);
  }
  DrawButtonMark(dc, button, rect);
}

void SkinFrame::DrawButtonMark(HDC dc, int button, const RECT& rect) const {
  const PictureBitmap* picture =
      button == gui::kCaptionClose ? close_picture_.get() : minimise_picture_.get();
  if (picture != nullptr) {
    picture->Draw(dc, CentredIn(rect, picture->Width(), picture->Height()));
    return;
  }
  // Without a picture, a plain mark is drawn in the text colour about the centre: a 10-by-10 X for
  // close, or a 12-pixel bar below centre for minimise.
  const int cx = (rect.left + rect.right) / 2;
  const int cy = (rect.top + rect.bottom) / 2;
  HPEN pen = CreatePen(PS_SOLID, 2, TextColor());
  HGDIOBJ old_pen = SelectObject(dc, pen);
  if (button == gui::kCaptionClose) {
    DrawLine(dc, cx - 5, cy - 5, cx + 5, cy + 5);
    DrawLine(dc, cx + 5, cy - 5, cx - 5, cy + 5);
  } else {
    DrawLine(dc, cx - 6, cy + 4, cx + 6, cy + 4);
  }
  // The old pen goes back before the new one is deleted, because a pen still selected into a DC
  // cannot be deleted.
  SelectObject(dc, old_pen);
  DeleteObject(pen);
}

void SkinFrame::Draw(HDC dc, const RECT& area) const {
  PictureBox::Draw(dc, area);
  // A picture covers the caption band itself; without one, the back colour fills the band down to
  // caption_height_.
  if (Picture() == nullptr && Layout().back_color != kNoBackColor) {
    FillColor(dc, RECT{area.left, area.top, area.right, caption_height_}, Layout().back_color);
  }
  const std::string title = WindowText(Window().Handle());
  // The band stops two button widths from the right, so the title is ellipsised before the buttons
  // even when minimise is hidden.
  RECT band{kTitleIndent, 0, area.right - 2 * kButtonWidth, caption_height_};
  HGDIOBJ old_font = SelectObject(dc, Font());
  SetTextColor(dc, TextColor());
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, title.c_str(), static_cast<int>(title.size()), &band,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(dc, old_font);
  DrawButton(dc, gui::kCaptionMinimise);
  DrawButton(dc, gui::kCaptionClose);
}

LRESULT SkinFrame::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // A press on a button falls through to PictureBox::OnMessage. Any other press is consumed here,
  // and inside the caption band it starts a drag.
  if (message == WM_LBUTTONDOWN && ButtonAt(point) == 0) {
    if (point.y < caption_height_) {
      // Hands the drag to the system as if the window's own caption had been pressed.
      POINT cursor;
      GetCursorPos(&cursor);
      // Capture is released so the system's drag can take the mouse. WM_NCLBUTTONDOWN expects
      // screen coordinates, hence the cursor position.
      ReleaseCapture();
      SendMessageA(Window().Handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(cursor.x, cursor.y));
    }
    return 0;
  }
  // Repaints only when the hot button changes, not on every move.
  if (message == WM_MOUSEMOVE && ButtonAt(point) != hot_button_) {
    hot_button_ = ButtonAt(point);
    Repaint();
  }
  if (message == WM_MOUSELEAVE) hot_button_ = 0;
  return PictureBox::OnMessage(hwnd, message, wparam, lparam);
}

void SkinFrame::OnClick(POINT point) {
  const int button = ButtonAt(point);
  if (button == 0) return;
  if (button == gui::kCaptionClose) PostMessageA(Window().Handle(), WM_CLOSE, 0, 0);
  Raise(gui::Event::kCaptionButton, gui::EventArgs{button, 0, 0});
}
