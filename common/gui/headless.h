// Test side of the headless run time: script what the user does at virtual times, answer
// message boxes and dialogs, and read what the windows show. Linux builds only.
//
// The headless run time keeps every window and control as a model. The test thread is the
// window thread. Virtual time (shared with the simulated PC's clock) advances only inside
// pauses (PumpMessagesFor), modal loops, RunMessageLoop and RunFor; due timer ticks, scripted
// actions and worker turns run in time order as it advances, so a pause takes no real time of
// its own (what handlers and workers do in their turns still does).
//
// Workers (StartThread) run on the virtual clock too, one thread at a time: a worker starts at
// the window thread's next dispatch and runs until it pauses (its pause takes virtual time, as on
// the window thread), sends work to the window thread or ends, so workers and the window thread
// interleave in a fixed order. A worker's UnloadWindow waits until the window thread has run it,
// as a sent message does; its property writes happen while the window thread is parked at a
// dispatch.
// That order holds only while each turn ends within two seconds of real time. A worker that
// holds its turn longer (waiting for something only the parked window thread would do, or just
// slow on a loaded machine) is left to run free, with a note on stderr; so is every worker once
// the program has ended, and while WaitForWorkers or Reset joins them. A free worker runs beside
// virtual time: its pauses return at once, its UnloadWindow is queued for the window thread and
// returns at once, and its writes land whenever it makes them. While only free workers run, a
// loop with nothing due moves virtual time on by itself, 25 ms at a time.
//
// A thread that waits for a worker thread (CreateWorkerThread, as the HTTP request does) lets
// virtual time pass while the worker waits for a scripted server's delay, as a pause would, on
// the window thread and on a worker alike; the wait ends at the virtual time the worker ends.
//
// Boxes, dialogs and popup menus answered after a while (the *After answers) run a modal loop
// for that much virtual time: timers, tray events, worker turns and scripted actions go on, and
// clicks on the windows are refused. Answered at once, they dispatch nothing.
//
// Closing the start window ends the program (exit code 0). If it closes inside a pause or a
// modal loop, or the program ends on a worker, ProgramExit unwinds to the outermost loop, so the
// handler that paused does not run on; other windows still open get no destroyed event. A window
// whose destroyed event runs takes no clicks, tray events or close requests (its timers tick).
// After the end nothing more is dispatched; the window models stay readable.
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
// allows, the window closes. Refused while a modal window or box blocks the window. The skin
// frame's close button (CaptionButton kCaptionClose) posts the same request.
void RequestClose(std::string_view window);
// The user logs off: only the start window's close request is asked; when it allows, the start
// window closes (its destroyed event runs once) and the program ends with exit code 0 (EndProgram,
// so ProgramExit is thrown). Returns false when the close request refused.
bool EndSession();
// The user logs off and another program refuses the end of the session: the start window's close
// request is asked; when it allows, the window gets Event::kSessionEndRefused and the program goes
// on. Returns whether the close request allowed.
bool EndSessionRefusedElsewhere();

// The window thread is busy for ms (a long call that dispatches nothing): virtual time moves on
// and the timer ticks that fell due meanwhile come as one at the next dispatch.
void Busy(std::int64_t ms);

// Advances virtual time by ms, running due ticks and actions (the idle message loop). A modal
// loop or RunMessageLoop with only timers left gives up after a virtual day (the modal loop
// aborts, RunMessageLoop returns).
void RunFor(std::int64_t ms);

// Message boxes: answers are taken in order; with none left a box is answered OK. A box with
// an OK button only takes up an answer and still gives OK. The *After forms keep each box,
// dialog or menu up for after_ms of virtual time before the answer (see above).
void AnswerMessageBoxes(std::vector<int> answers);
void AnswerMessageBoxesAfter(std::int64_t after_ms, std::vector<int> answers);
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
void AnswerFileDialogsAfter(std::int64_t after_ms, std::vector<std::string> answers);
int FileDialogsShown();

// Popup menus shown (menu names) and the item the next popup chooses ("" to dismiss; a popup
// with no answer left is dismissed).
void AnswerPopupMenus(std::vector<std::string> items);
void AnswerPopupMenusAfter(std::int64_t after_ms, std::vector<std::string> items);
std::vector<std::string> PopupMenusShown();

// Tray icon state (gone once the program has ended). Tray events reach the window only while
// its icon is shown.
bool TrayIconShown(std::string_view window);
// The notification area refuses (true) or takes (false) the icons added from now on.
void RefuseTrayIcons(bool refuse);
// Explorer restarts: every icon leaves the notification area, then the taskbar is re-created and
// the run time adds the icons the program still wants again (unless they are refused; a hidden
// window whose icon is refused is then shown minimised, as the Win32 run time shows it).
void RestartTaskbar();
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

// Pauses asked for on worker threads, in ms.
std::vector<std::int64_t> WorkerPauses();

// Runs the window thread's loop until every worker on the virtual clock has ended (virtual time
// moves on), then waits in real time for the free ones.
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
