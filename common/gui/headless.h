// Test side of the headless run time: script what the user does at virtual times, answer
// message boxes and dialogs, and read what the windows show. Linux builds only.
//
// The headless run time keeps every window and control as a model. The test thread is the
// window thread. Virtual time (shared with the simulated PC's clock) advances only inside
// pauses (PumpMessagesFor), in RunMessageLoop and in RunFor; due timer ticks and scripted
// actions run in time order as it advances, so a sequence of pauses takes no real time.
//
// Worker threads (StartThread) run in no virtual time: their pauses return at once, and before
// the window thread moves time on it waits (up to half a second of real time) for running workers to end;
// a worker that outlasts that wait runs beside virtual time from then on. Control writes from
// workers apply at once under the run time's lock; UnloadWindow from a worker is carried out by
// the window thread at its next dispatch.
//
// Closing the start window ends the program (exit code 0). If it closes inside a pause or a
// modal loop, ProgramExit unwinds to the outermost loop, so the handler that paused does not
// run on. After the end nothing more is dispatched; the window models stay readable.
//
// Unknown window, control or menu names abort with a message naming them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace headless {

// Forgets every window, handler, script, answer, exit routine and record (not the PC).
void Reset();

// Virtual milliseconds since Reset.
std::int64_t Now();

// Runs the action on the window thread when virtual time reaches at_ms (inside whatever pause
// or loop is running then). Actions at the same time run in the order they were scheduled.
void At(std::int64_t at_ms, std::function<void()> action);
// Convenience actions, run at once on the calling (window) thread. A click reaches only what a
// user could click (see Clickable); a check box toggles its checked state before its handler.
bool Clickable(std::string_view window, std::string_view control);
void Click(std::string_view window, std::string_view control);
void ClickCell(std::string_view window, std::string_view control, int row, int column);
void TrayEvent(std::string_view window, int code);
void CaptionButton(std::string_view window, int button);
void ChooseMenuItem(std::string_view window, std::string_view item);
// Asks the window to close as the user would (Alt+F4): the close request runs and, when it
// allows, the window closes.
void RequestClose(std::string_view window);

// Advances virtual time by ms, running due ticks and actions (the idle message loop). A modal
// loop or RunMessageLoop with only timers left gives up after a virtual day (the modal loop
// aborts, RunMessageLoop returns).
void RunFor(std::int64_t ms);

// Message boxes: answers are taken in order; with none left a box is answered OK. A box with
// an OK button only takes up an answer and still gives OK.
void AnswerMessageBoxes(std::vector<int> answers);
struct ShownMessageBox {
  std::string text;     // GBK
  std::string caption;  // GBK, "信息：" when the default was used
  int buttons = 0;
  bool skinned = false;
  std::int64_t at_ms = 0;
};
std::vector<ShownMessageBox> MessageBoxes();

// Open-file dialogs: each answer is a path to choose, or an empty text to cancel.
void AnswerFileDialogs(std::vector<std::string> answers);
int FileDialogsShown();

// Popup menus shown (menu names) and the item the next popup chooses ("" to dismiss; a popup
// with no answer left is dismissed).
void AnswerPopupMenus(std::vector<std::string> items);
std::vector<std::string> PopupMenusShown();

// Tray icon state (gone once the program has ended). Tray events reach the window only while
// its icon is shown.
bool TrayIconShown(std::string_view window);
std::string TrayTip(std::string_view window);  // GBK, at most 62 bytes

struct ShownBalloon {
  std::string title, text;
  int x = 0, y = 0;
};
std::vector<ShownBalloon> Balloons();

// Windows and controls brought to the front by ActivateControl, in order.
struct Activation {
  std::string window;
  std::string control;
};
std::vector<Activation> Activations();

// Pauses asked for on worker threads (they return at once there), in ms.
std::vector<std::int64_t> WorkerPauses();

// Waits (in real time) until every thread started with StartThread has ended.
void WaitForWorkers();

// How the program ended: true after EndProgram or after the start window closed and the loop
// returned; the exit code EndProgram was given.
bool ProgramEnded();
int ExitCode();
int ExitRoutineRuns();

// List box cells as drawn.
std::string CellTitle(std::string_view window, std::string_view control, int row, int column);
std::string CellExtra(std::string_view window, std::string_view control, int row, int column);
int CellPicture(std::string_view window, std::string_view control, int row, int column);
struct ColumnInfo {
  int width = 0;
  std::string title;
  int kind = 0;  // CellKind as int
};
std::vector<ColumnInfo> Columns(std::string_view window, std::string_view control);

// Thrown through the handlers by EndProgram in the headless run time; RunMessageLoop and the
// test helpers below catch it. Tests that call a handler that may end the program wrap it in
// RunProgramStep.
struct ProgramExit {
  int code = 0;
};
// Runs the step, catching the program's end. Returns false when the program ended inside.
bool RunProgramStep(const std::function<void()>& step);

}  // namespace headless
