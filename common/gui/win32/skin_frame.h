// The frame of a skinned window: its picture, the window title in the caption band, the
// minimise (1) and close (2) caption buttons, and dragging the window by the caption band.
// A caption button raises kCaptionButton with its number; close also asks the window to close.
// Without a picture, a back colour fills the caption band; extra minimise=0 leaves out the
// minimise button; extra minimise_picture= and close_picture= name pictures drawn for the
// buttons in place of their plain marks.
#pragma once

#include <memory>

#include "common/gui/win32/picture_box.h"

class SkinFrame : public PictureBox {
 public:
  SkinFrame(TopWindow& window, const gui::ControlLayout& layout);
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnClick(POINT point) override;

 private:
  bool HasButton(int button) const;
  int ButtonAt(POINT point) const;
  RECT ButtonRect(int button) const;
  void DrawButton(HDC dc, int button) const;
  void DrawButtonMark(HDC dc, int button, const RECT& rect) const;

  int caption_height_;
  bool has_minimise_;
  std::unique_ptr<PictureBitmap> minimise_picture_;
  std::unique_ptr<PictureBitmap> close_picture_;
  int hot_button_ = 0;
};
