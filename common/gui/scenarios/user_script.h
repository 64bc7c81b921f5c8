// What the user (and the test) does in a scenario of the run-time table, implemented once per run
// time: against the headless test interface, and with real window messages in the Win32 program.
// Times are ms since the scenario started; actions run on the window thread inside whatever loop
// runs then.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

class UserScript {
 public:
  virtual ~UserScript() = default;

  virtual void At(std::int64_t ms, std::function<void()> action) = 0;
  // A click as a user gives it: false when the control cannot take it (hidden, disabled, or its
  // window blocked by a modal window or box).
  virtual bool Click(std::string_view window, std::string_view control) = 0;
  virtual void Tray(std::string_view window, int code) = 0;
  // The skin frame's close button, and Alt+F4.
  virtual void PressCloseButton(std::string_view window) = 0;
  virtual void AltF4(std::string_view window) = 0;
  // The next box shown (message box or skinned box) is answered after it has been up ms.
  virtual void AnswerBoxAfter(std::int64_t ms, int answer) = 0;
  // The window thread is busy for ms without dispatching anything.
  virtual void Busy(std::int64_t ms) = 0;
  // The user logs off; returns only when the session goes on.
  virtual void EndSession() = 0;
  // Leaves a mark outside the trace that code which must never run would leave.
  virtual void WriteMarker() = 0;
};
