// The user of the run-time scenarios on real windows: actions run from a polling thread timer
// (so any loop the window thread runs dispatches them), timed from the message loop's first dispatch
// (after the start window's created event, where headless time 0 is too); clicks are mouse messages a control
// takes only when Windows would route a real click to it, and boxes are answered by their own buttons.
#pragma once

#include <windows.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "common/gui/scenarios/user_script.h"

class Win32UserScript : public UserScript {
 public:
  explicit Win32UserScript(std::string marker_path);
  ~Win32UserScript() override;

  void At(std::int64_t ms, std::function<void()> action) override;
  bool Click(std::string_view window, std::string_view control) override;
  void Tray(std::string_view window, int code) override;
  void PressCloseButton(std::string_view window) override;
  void AltF4(std::string_view window) override;
  void AnswerBoxAfter(std::int64_t ms, int answer) override;
  void Busy(std::int64_t ms) override;
  void EndSession() override;
  void WriteMarker() override;

 private:
  struct ScriptedAnswer {
    std::int64_t after_ms;
    int answer;
  };
  struct OpenBox {
    HWND hwnd;
    std::string skinned_name;  // empty for a system message box
    DWORD due;
    int answer;
  };

  static LRESULT CALLBACK TimerProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  void Start();
  void Poll();
  // The actions due, the boxes, one step per poll (a step may run a nested loop that polls).
  std::function<void()> TakeDueAction();
  void FindNewBoxes();
  void AnswerDueBoxes();
  void Answer(const OpenBox& box);
  void Track(HWND hwnd, const std::string& skinned_name);

  std::string marker_path_;
  bool started_ = false;
  DWORD start_ = 0;
  HWND timer_window_ = nullptr;  // a message-only window whose timers start and poll
  std::multimap<std::int64_t, std::function<void()>> actions_;  // by due ms, in order scheduled
  std::deque<ScriptedAnswer> answers_;
  std::vector<OpenBox> boxes_;
  std::vector<HWND> seen_;
};
