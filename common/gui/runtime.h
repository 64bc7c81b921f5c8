// The GUI run time the program stands on: windows built from layout data, controls addressed
// by their layout names, properties, events, timers, the message loop, message boxes, the tray,
// worker threads and the end of the program. Two implementations: real Win32 windows, and a
// headless one for tests (see headless.h).
//
// Windows and controls are named as their layouts name them ("MainWindow", "图片按钮EX3"; the
// names are UTF-8). An empty control name addresses the window itself. Texts shown to the user
// (captions, message box texts) are GBK.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace gui {

enum class Prop {
  // Common to every window and control.
  kLeft,
  kTop,
  kWidth,
  kHeight,
  kTag,
  kVisible,   // 0 / 1
  kDisabled,  // 0 / 1 (a picture button's own disabled state)
  kMousePointer,
  // Specific to a kind of control.
  kCaption,        // GBK text: labels, buttons, check boxes, edit boxes, the window title
  kTextColor,      // Windows colour 0x00BBGGRR
  kPicture,        // picture bytes (PNG, JPEG or GIF) of a picture box or picture button
  kProgress,       // progress bar position, 0 to 100
  kChecked,        // check box, 0 / 1
  kSelected,       // picture button on/off state, 0 / 1
  kPage,           // tab control: visible page, 1 to 7
  kTimerPeriod,    // timer: period in ms, kTimerStopped (0) stopped
  kPositionState,  // window: 1 restored and centred, 2 minimised
  kFileName,       // open-file dialog: chosen or proposed file name
  kInitialFolder,  // open-file dialog: folder it opens in
  kFilter,         // open-file dialog: filter text, pairs separated by "|"
  kFont,           // font blob stored with the control, as bytes
  kButtonSkin,     // button skin blob stored with the control, as bytes
};

using PropValue = std::variant<std::int64_t, std::string>;

inline constexpr std::int64_t kTimerStopped = 0;

void WriteControlProperty(std::string_view window, std::string_view control, Prop prop,
                          const PropValue& value);
PropValue ReadControlProperty(std::string_view window, std::string_view control, Prop prop);
// Typed reads: 0 or "" when the property holds the other type.
std::int64_t ReadIntProperty(std::string_view window, std::string_view control, Prop prop);
std::string ReadTextProperty(std::string_view window, std::string_view control, Prop prop);

enum class Event {
  kClicked,            // buttons, picture buttons, labels, menu items (control = the item's name)
  kCreated,            // window created (control "")
  kDestroyed,          // window will be destroyed (control "")
  kTray,               // tray icon: code 1 left up, 2 left double click, 3 right up / context menu
  kCellClicked,        // super list box: row and column, from 1
  kTimerTick,          // timer control
  kCaptionButton,      // skin frame: code = caption button number (kCaptionMinimise, kCaptionClose)
  kSessionEndRefused,  // start window (control ""): the end of the session that its close request
                       // allowed was refused elsewhere; the session goes on
};

// Caption buttons of the skin frame. The close button also asks the window to close (its close
// request runs, as for Alt+F4).
inline constexpr int kCaptionMinimise = 1;
inline constexpr int kCaptionClose = 2;

struct EventArgs {
  int code = 0;
  int row = 0;
  int column = 0;
};

using EventHandler = std::function<void(const EventArgs&)>;
void BindEvent(std::string_view window, std::string_view control, Event event, EventHandler handler);

// The window's can-be-closed event: true lets it close. Also asked when Windows asks whether
// the session may end.
void BindCloseRequest(std::string_view window, std::function<bool()> handler);

// Process start-up: current directory := the program's folder; layouts become available.
void InitializeRuntime();
// Routines run once, in order of registration, when the program ends (by EndProgram or after
// the message loop returns and the entry finishes).
void RegisterExitRoutine(void (*routine)());
void RunExitRoutines();

// Builds the start window from its layout and shows it; its created event runs inside.
void LoadStartupWindow(std::string_view window);
// Builds and shows a window; a modal one returns after it has closed.
inline constexpr bool kModal = true;
inline constexpr bool kModeless = false;
void LoadWindow(std::string_view window, bool modal);
// Closes a window (its destroyed event runs; no close question is asked).
void UnloadWindow(std::string_view window);
bool IsWindowLoaded(std::string_view window);

// Runs until the start window is gone.
void RunMessageLoop();
// Dispatches the calling thread's window messages that are already queued, then returns.
void ProcessPendingEvents();
// Waits until the relative due time (in 100 ns units, as a positive count) has passed while
// dispatching the calling thread's messages. The building block of WaitPumpingMessages.
void PumpMessagesFor(std::int64_t due_100ns);
// Runs the exit routines and ends the process with the code, at once.
[[noreturn]] void EndProgram(int exit_code);

// Starts the routine on a new thread; does not wait, keeps no handle.
void StartThread(void (*routine)());

// Brings a window (or a control's window) to the front and gives it the focus.
void ActivateControl(std::string_view window, std::string_view control);

// Task-modal message box. buttons: 0 OK, 1 OK and Cancel. Returns 0 for OK, 1 for Cancel. An
// empty caption means the default caption "信息：".
inline constexpr int kButtonsOk = 0;
inline constexpr int kButtonsOkCancel = 1;
inline constexpr int kAnswerOk = 0;
inline constexpr int kAnswerCancel = 1;
int ShowMessageBox(const std::string& text, int buttons = kButtonsOk, const std::string& caption = "");
// The skinned message box drawn over the main window.
int ShowSkinMessageBox(const std::string& text, int flags, const std::string& title);

// Notification-area icon: shows or replaces it (tip cut to 62 bytes); RemoveTrayIcon, or
// SetTrayIcon without icon bytes, takes it away.
void SetTrayIcon(std::string_view window, std::string_view icon_bytes, const std::string& tip);
void RemoveTrayIcon(std::string_view window);
// True while the window's icon is in the notification area. The run time adds the icon again
// when the taskbar is re-created (Explorer restarted), and tries again then when adding it failed.
bool TrayIconPresent(std::string_view window);
// Pops the menu's items up at the mouse position; the chosen item's kClicked handler runs.
void PopupMenu(std::string_view window, std::string_view menu);

// A balloon tip control shows its title and text at a screen point.
inline constexpr char kNoBalloonTitle[] = "";
void ShowBalloonTip(std::string_view window, std::string_view control, const std::string& title,
                    const std::string& text, int x, int y);

// Shows an open-file dialog control; on OK its kFileName holds the chosen path, on cancel it
// keeps what it held.
void OpenCommonDialog(std::string_view window, std::string_view control);

}  // namespace gui
