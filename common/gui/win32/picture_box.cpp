/*
 * A control that shows a PictureAnimation scaled to its area. The animation is built from the
 * layout's embedded picture and started once the control's window exists. A kPicture write
 * replaces it, each timer tick advances it, and WM_DESTROY stops it.
 */
#include "common/gui/win32/picture_box.h"

#include "common/embedded.h"
#include "common/gui/win32/prop_values.h"

PictureBox::PictureBox(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), picture_(PictureAnimation::FromBytes(EmbeddedFile(layout.picture))) {}

void PictureBox::Create(HWND parent) {
  Control::Create(parent);
  if (picture_ != nullptr) picture_->Start(Handle());
}

void PictureBox::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kPicture) {
    Control::Write(prop, value);
    return;
  }
  // Reassigning destroys the old animation, whose destructor kills its timer; unreadable bytes
  // leave no picture, so nothing is drawn.
  picture_ = PictureAnimation::FromBytes(AsText(value));
  // When Handle() is null, Start leaves the animation on its first frame.
  if (picture_ != nullptr) picture_->Start(Handle());
  Repaint();
}

const PictureBitmap* PictureBox::Picture() const {
  return picture_ == nullptr ? nullptr : &picture_->Current();
}

void PictureBox::Draw(HDC dc, const RECT& area) const {
  if (const PictureBitmap* picture = Picture()) picture->Draw(dc, area);
}

LRESULT PictureBox::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  // Other timers and messages go on to Control.
  if (message == WM_TIMER && wparam == PictureAnimation::kTimerId && picture_ != nullptr) {
    picture_->Advance();
    Repaint();
    return 0;
  }
  // Stopping clears the animation's stored window before that window is gone.
  if (message == WM_DESTROY && picture_ != nullptr) picture_->Stop();
  return Control::OnMessage(hwnd, message, wparam, lparam);
}
