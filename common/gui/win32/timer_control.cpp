/*
 * Drives a periodic tick through a Win32 timer on the control's own window. Create and each write
 * of kTimerPeriod go through Start, and OnMessage turns each WM_TIMER with this id into
 * kTimerTick, handing every other message to Control.
 */
#include "common/gui/win32/timer_control.h"

#include "common/gui/win32/prop_values.h"

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TimerControl::TimerControl(TopWindow& window, const gui::ControlLayout& layout)
    : Control(window, layout), period_(layout.timer_period) {}

void TimerControl::Create(HWND parent) {
  Control::Create(parent);
  Start();
}

// SetTimer with an id already running on the window replaces that timer, so a new period restarts
// the count rather than adding a second timer; a period of 0 or less kills it instead.
void TimerControl::Start() {
  if (period_ > 0) {
    SetTimer(Handle(), kTimerId, static_cast<UINT>(period_), nullptr);
  } else {
    KillTimer(Handle(), kTimerId);
  }
}

void TimerControl::Write(gui::Prop prop, const gui::PropValue& value) {
  if (prop != gui::Prop::kTimerPeriod) {
    Control::Write(prop, value);
    return;
  }
  period_ = static_cast<int>(AsInt(value));
  Start();
}

gui::PropValue TimerControl::Read(gui::Prop prop) const {
  if (prop == gui::Prop::kTimerPeriod) return std::int64_t{period_};
  return Control::Read(prop);
}

LRESULT TimerControl::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_TIMER || wparam != kTimerId) return Control::OnMessage(hwnd, message, wparam, lparam);
  Raise(gui::Event::kTimerTick);
  return 0;
}
