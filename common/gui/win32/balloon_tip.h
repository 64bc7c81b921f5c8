// A balloon tip: shown with a title and a text at a screen point, it goes away after a while.
// A hidden window of its own is the tooltip's tool and times it; the tooltip goes with the
// window that holds the control.
#pragma once

#include <string>

#include "common/gui/win32/control.h"

class BalloonTip : public Control {
 public:
  BalloonTip(TopWindow& window, const gui::ControlLayout& layout);
  void Create(HWND parent) override;
  bool HasFace() const override { return false; }
  void Show(const std::string& title, const std::string& text, int x, int y);

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Hide();
  HWND tooltip_ = nullptr;
  std::string text_;
};
