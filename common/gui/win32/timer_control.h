// A timer: ticks every kTimerPeriod ms (0 stops it), each tick raising kTimerTick. It keeps a
// hidden window of its own that receives the ticks.
#pragma once

#include "common/gui/win32/control.h"

class TimerControl : public Control {
 public:
  TimerControl(TopWindow& window, const gui::ControlLayout& layout);
  void Create(HWND parent) override;
  bool HasFace() const override { return false; }
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Start();
  int period_;
};
