// Smoke test of the Win32 run time, run under Wine: builds a window from its embedded layout,
// writes and reads properties, ticks a timer inside a pause, runs and stops a GIF's frames, carries a
// worker's write over to the window thread, clicks controls, answers the skinned message box from a worker
// and closes the window through its close request. Prints "N passed, N failed"; the exit code is the number
// of failures. An argument holds the window open that many ms before it is closed, after printing where the
// animated picture box lies on the screen and "holding" (for a pair of screenshots that must differ there).
#include <windows.h>
// after windows.h
#include <shellapi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/embedded.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"
#include "common/gui/tray_tip.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/picture_animation.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/tray_icon.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"
#include "common/text/encoding.h"

namespace {

// Name of the window built from the embedded layout; every check reaches its controls through it.
constexpr char kWindow[] = "SmokeWindow";
int passed = 0;
// Totals printed at the end; failed is also the exit code.
int failed = 0;

void Check(bool ok, const std::string& what) {
  (ok ? passed : failed)++;
  if (!ok) std::printf("FAILED: %s\n", what.c_str());
}

HWND ControlHandle(const char* control) {
  const Control* found = FindControl(kWindow, control);
  // Null when the window has no control of that name; IsWindowVisible then reports false, so a
  // visibility check fails rather than passing.
  return found == nullptr ? nullptr : found->Handle();
}

void ClickAt(HWND hwnd, int x, int y) {
  // Sends the press and release straight to the window procedure, skipping the input queue, so the
  // click handlers have run by the time ClickAt returns.
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void CheckPropertyRoundTrips() {
  struct Case {
    const char* control;
    gui::Prop prop;
    gui::PropValue written;
    gui::PropValue expected;
  };
  // Written and expected values differ where the control clamps: progress 150 reads back as 100
  // and -3 reads back as 0. An empty control name addresses the window itself.
  const std::vector<Case> cases = {
      {"标签1", gui::Prop::kCaption, Gbk("版本：2.2.1"), Gbk("版本：2.2.1")},
      {"标签1", gui::Prop::kTextColor, std::int64_t{255}, std::int64_t{255}},
      {"进度条1", gui::Prop::kProgress, std::int64_t{50}, std::int64_t{50}},
      {"进度条1", gui::Prop::kProgress, std::int64_t{150}, std::int64_t{100}},
      {"进度条1", gui::Prop::kProgress, std::int64_t{-3}, std::int64_t{0}},
      {"选择框1", gui::Prop::kChecked, std::int64_t{1}, std::int64_t{1}},
      {"图片按钮1", gui::Prop::kSelected, std::int64_t{1}, std::int64_t{1}},
      {"图片按钮1", gui::Prop::kDisabled, std::int64_t{1}, std::int64_t{1}},
      {"图片按钮1", gui::Prop::kDisabled, std::int64_t{0}, std::int64_t{0}},
      {"编辑框1", gui::Prop::kCaption, std::string("E:\\dmrv\\8888.gho"), std::string("E:\\dmrv\\8888.gho")},
      {"选择夹1", gui::Prop::kPage, std::int64_t{2}, std::int64_t{2}},
      {"选择夹1", gui::Prop::kPage, std::int64_t{1}, std::int64_t{1}},
      {"时钟1", gui::Prop::kTimerPeriod, std::int64_t{0}, std::int64_t{0}},
      {"通用对话框1", gui::Prop::kInitialFolder, std::string("D:\\dmrv"), std::string("D:\\dmrv")},
      {"", gui::Prop::kCaption, Gbk("澜石一键重装系统"), Gbk("澜石一键重装系统")},
      {"", gui::Prop::kLeft, std::int64_t{60}, std::int64_t{60}},
      {"标签1", gui::Prop::kLeft, std::int64_t{12}, std::int64_t{12}},
  };
  // Each write is read straight back, so cases on the same property follow one another; the page
  // is set to 2 and then back to 1.
  for (const Case& test : cases) {
    gui::WriteControlProperty(kWindow, test.control, test.prop, test.written);
    Check(gui::ReadControlProperty(kWindow, test.control, test.prop) == test.expected,
          std::string("property of ") + test.control);
  }
  // Asking a numeric property for text gives an empty string, not the number's digits.
  Check(gui::ReadTextProperty(kWindow, "进度条1", gui::Prop::kProgress).empty(),
        "typed text read of a number is empty");
  // An unknown control reads as 0 rather than failing.
  Check(gui::ReadIntProperty(kWindow, "no such control", gui::Prop::kProgress) == 0,
        "missing control reads 0");
}

void CheckTabPagesShowTheirControls() {
  // On page 2 the page-2 label shows and the page-1 label hides; switching back to 1 must swap
  // them, and it also leaves page 1 chosen for the later checks.
  gui::WriteControlProperty(kWindow, "选择夹1", gui::Prop::kPage, std::int64_t{2});
  const bool second_shown =
      IsWindowVisible(ControlHandle("标签2")) && !IsWindowVisible(ControlHandle("标签1"));
  gui::WriteControlProperty(kWindow, "选择夹1", gui::Prop::kPage, std::int64_t{1});
  const bool first_shown =
      IsWindowVisible(ControlHandle("标签1")) && !IsWindowVisible(ControlHandle("标签2"));
  Check(second_shown && first_shown, "tab page switch shows only its page's controls");
  // Visible 0 hides a control even on the chosen page; it is set back to 1 so the label stays
  // usable afterwards.
  gui::WriteControlProperty(kWindow, "标签1", gui::Prop::kVisible, std::int64_t{0});
  Check(!IsWindowVisible(ControlHandle("标签1")), "hidden label is not shown");
  gui::WriteControlProperty(kWindow, "标签1", gui::Prop::kVisible, std::int64_t{1});
}

void CheckTimerTicksInsidePause() {
  int ticks = 0;
  gui::BindEvent(kWindow, "时钟1", gui::Event::kTimerTick, [&](const gui::EventArgs&) { ++ticks; });
  gui::WriteControlProperty(kWindow, "时钟1", gui::Prop::kTimerPeriod, std::int64_t{50});
  const DWORD start = GetTickCount();
  // The pause is given in units of 10000 per millisecond, as the 400 ms check below shows; a 50 ms
  // period fits about eight ticks, and at least 3 must run during the pause.
  gui::PumpMessagesFor(400 * 10000);
  const DWORD waited = GetTickCount() - start;
  Check(ticks >= 3, "timer ticks run inside the pause (" + std::to_string(ticks) + ")");
  Check(waited >= 400, "pause does not return early (" + std::to_string(waited) + " ms)");
  // Period 0 stops the timer, so a further 200 ms pause must add no tick.
  gui::WriteControlProperty(kWindow, "时钟1", gui::Prop::kTimerPeriod, std::int64_t{0});
  const int stopped_at = ticks;
  gui::PumpMessagesFor(200 * 10000);
  Check(ticks == stopped_at, "period 0 stops the timer");
  // A zero pause must return at once; reaching the next line is the check.
  gui::PumpMessagesFor(0);
  Check(true, "zero pause returns");
}

std::atomic<bool> worker_done{false};
std::atomic<bool> worker_read_back{false};

void WorkerWritesCaption() {
  gui::WriteControlProperty(kWindow, "标签1", gui::Prop::kCaption, Gbk("来自工作线程"));
  gui::WriteControlProperty(kWindow, "进度条1", gui::Prop::kProgress, std::int64_t{42});
  // The worker also does the read-back, so both a write and a read must cross to the window
  // thread.
  worker_read_back = gui::ReadIntProperty(kWindow, "进度条1", gui::Prop::kProgress) == 42;
  worker_done = true;
}

void PumpUntil(const std::atomic<bool>& flag) {
  // Pumps in 50 ms slices up to 100 times, about 5 seconds, so that work carried over from a
  // worker can run on this thread; it stops early once the flag is set.
  for (int i = 0; i < 100 && !flag; ++i) gui::PumpMessagesFor(50 * 10000);
}

void CheckWorkerWritesAreCarriedOver() {
  gui::StartThread(WorkerWritesCaption);
  PumpUntil(worker_done);
  Check(worker_done && worker_read_back, "worker write and read carried to the window thread");
  Check(gui::ReadTextProperty(kWindow, "标签1", gui::Prop::kCaption) == Gbk("来自工作线程"),
        "worker's caption is shown");
}

void CheckClicks() {
  int button_clicks = 0;
  gui::EventArgs cell;
  // Both handlers are bound before the clicks. The list handler copies its arguments so the row
  // and column can be checked afterwards.
  gui::BindEvent(kWindow, "图片按钮1", gui::Event::kClicked, [&](const gui::EventArgs&) { ++button_clicks; });
  gui::BindEvent(kWindow, "超级列表框1", gui::Event::kCellClicked,
                 [&](const gui::EventArgs& args) { cell = args; });
  ClickAt(ControlHandle("图片按钮1"), 5, 5);
  Check(button_clicks == 1, "picture button click raises its event");

  gui::ListColumn picture_column;
  picture_column.width = 60;
  picture_column.kind = gui::CellKind::kPicture;
  gui::ListColumn text_column;
  text_column.width = 200;
  text_column.title_color = 0xE4A43E;
  text_column.extra_color = 0x606060;
  gui::ListColumn button_column;
  button_column.width = 120;
  button_column.kind = gui::CellKind::kButton;
  button_column.title_color = 0xFFFFFF;
  // Columns are numbered from 1 in insertion order: picture is 1 (60 wide), text is 2 (200) and
  // button is 3 (120).
  for (const gui::ListColumn& column : {picture_column, text_column, button_column}) {
    gui::ListInsertColumn(kWindow, "超级列表框1", column);
  }
  for (int row = 1; row <= 6; ++row) {
    // ListAddRow returns the new row's number, counting from 1.
    Check(gui::ListAddRow(kWindow, "超级列表框1") == row,
          std::string("row number ").append(std::to_string(row)));
    gui::ListSetCellTitle(kWindow, "超级列表框1", row, 2, Gbk("系统 ") + std::to_string(row));
    gui::ListSetCellExtra(kWindow, "超级列表框1", row, 2, Gbk("说明文字"));
    gui::ListSetCellTitle(kWindow, "超级列表框1", row, 3, Gbk("安装此系统"));
  }
  Check(gui::ListColumnCount(kWindow, "超级列表框1") == 3 && gui::ListRowCount(kWindow, "超级列表框1") == 6,
        "list counts");
  // x 300 lies past 60 + 200 = 260 and before 380, so it falls in column 3; y 50 must fall in the
  // second row for the expected row 2.
  ClickAt(ControlHandle("超级列表框1"), 300, 40 + 10);
  Check(cell.row == 2 && cell.column == 3, "cell click gives row 2 column 3");
  // Deleting all rows keeps the columns. Three rows are filled again so the window shows a filled
  // list, for example in a held screenshot.
  gui::ListDeleteAllRows(kWindow, "超级列表框1");
  Check(gui::ListRowCount(kWindow, "超级列表框1") == 0, "rows deleted");
  for (int row = 1; row <= 3; ++row) {
    gui::ListAddRow(kWindow, "超级列表框1");
    gui::ListSetCellTitle(kWindow, "超级列表框1", row, 2, Gbk("深度系统 Win7 64位"));
    gui::ListSetCellExtra(kWindow, "超级列表框1", row, 2, Gbk("纯净版，适合大多数电脑"));
    gui::ListSetCellTitle(kWindow, "超级列表框1", row, 3, Gbk("安装此系统"));
  }
}

void CheckTrayCodes() {
  struct Case {
    LPARAM notification;
    int code;
  };
  // Only a left release, a double click, and a right release or context menu map to codes 1, 2 and
  // 3. A mouse move or press gives 0 and raises no event, so four of the six notifications arrive.
  const Case cases[] = {{WM_LBUTTONUP, 1},   {WM_LBUTTONDBLCLK, 2}, {WM_RBUTTONUP, 3},
                        {WM_CONTEXTMENU, 3}, {WM_MOUSEMOVE, 0},     {WM_LBUTTONDOWN, 0}};
  std::vector<int> raised;
  gui::BindEvent(kWindow, "", gui::Event::kTray,
                 [&](const gui::EventArgs& args) { raised.push_back(args.code); });
  HWND window = FindTopWindow(kWindow)->Handle();
  // wParam 1 is the same icon id that IconRecord puts in uID.
  for (const Case& test : cases) SendMessageA(window, kTrayCallbackMessage, 1, test.notification);
  Check(raised == std::vector<int>({1, 2, 3, 3}), "tray notifications become codes 1, 2, 3");
}

// The record that names the run time's icon of the window.
NOTIFYICONDATAA IconRecord(HWND window) {
  NOTIFYICONDATAA data = {};
  data.cbSize = NOTIFYICONDATAA_V2_SIZE;
  data.hWnd = window;
  data.uID = 1;
  return data;
}

// Whether the notification area holds the window's icon: only an icon that is there can be
// modified.
bool IconInNotificationArea(HWND window) {
  NOTIFYICONDATAA data = IconRecord(window);
  return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

// Explorer restarted: its new taskbar holds no icon until the window adds its own again.
void CheckTaskbarCreatedAddsTheIconAgain() {
  HWND window = FindTopWindow(kWindow)->Handle();
  gui::SetTrayIcon(kWindow, EmbeddedFile("pictures/tray.ico"), Gbk("澜石一键重装系统"));
  Check(gui::TrayIconPresent(kWindow) && IconInNotificationArea(window), "tray icon added");
  NOTIFYICONDATAA data = IconRecord(window);
  // Deleting the icon behind the runtime's back acts as a taskbar restart; TaskbarCreated must
  // then make the runtime add it again.
  Shell_NotifyIconA(NIM_DELETE, &data);
  SendMessageA(window, TaskbarCreatedMessage(), 0, 0);
  Check(gui::TrayIconPresent(kWindow) && IconInNotificationArea(window),
        "the re-created taskbar gets the icon again");
  gui::RemoveTrayIcon(kWindow);
  // Once the runtime has removed the icon itself, the same message must not bring it back.
  SendMessageA(window, TaskbarCreatedMessage(), 0, 0);
  Check(!gui::TrayIconPresent(kWindow) && !IconInNotificationArea(window),
        "a removed icon is not added again");
}

// The session goes on after all: the start window hears of it after Windows has its answer.
void CheckSessionEndRefusedElsewhere() {
  int raised = 0;
  gui::BindEvent(kWindow, "", gui::Event::kSessionEndRefused, [&](const gui::EventArgs&) { ++raised; });
  HWND window = FindTopWindow(kWindow)->Handle();
  // WM_ENDSESSION with FALSE means the session goes on. The event must not be raised during this
  // send; it must appear during the 100 ms pump that follows.
  SendMessageA(window, WM_ENDSESSION, FALSE, 0);
  Check(raised == 0, "the refused session end is not told inside the end-session message");
  gui::PumpMessagesFor(100 * 10000);
  Check(raised == 1 && gui::IsWindowLoaded(kWindow),
        "the refused session end is told once; the window stays");
}

void CheckTipCut() {
  const std::string name = Gbk("澜石一键重装系统");
  std::string long_tip;
  for (int i = 0; i < 5; ++i) long_tip += name;  // 80 bytes of two-byte characters
  // Five copies make 80 bytes, and the cut keeps 62, which is 31 whole characters. With a leading
  // 'a', byte 62 would be the first half of a character, so the cut stops at 61.
  Check(gui::CutTrayTip(long_tip).size() == 62, "tip cut to 62 bytes");
  Check(gui::CutTrayTip("a" + long_tip).size() == 61, "tip cut before a split character");
  Check(gui::CutTrayTip(name) == name, "short tip kept");
}

// A worker that waits for a top-level window of the class (and title, when given), then posts
// it the message; it answers the message boxes and menus the window thread is waiting in.
struct Answer {
  const char* window_class;
  std::string title;
  UINT message;
  WPARAM wparam;
};
Answer pending_answer;
std::atomic<bool> answer_posted{false};

void PostPendingAnswer() {
  HWND target = nullptr;
  // Waits up to 250 × 20 ms, about 5 seconds, for the window; an empty title matches any title.
  for (int i = 0; i < 250 && target == nullptr; ++i) {
    target = FindWindowA(pending_answer.window_class,
                         pending_answer.title.empty() ? nullptr : pending_answer.title.c_str());
    if (target == nullptr) Sleep(20);
  }
  if (pending_answer.message == WM_KEYDOWN) {
    // For a menu, two down-arrow presses go first and the answer key follows them, which picks the
    // second item.
    PostMessageA(target, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(target, WM_KEYDOWN, VK_DOWN, 0);
  }
  PostMessageA(target, pending_answer.message, pending_answer.wparam, 0);
  // The flag stays false when no window was found, so the checks fail in that case.
  answer_posted = target != nullptr;
}

void StartAnswer(const Answer& answer) {
  // The worker shares one pending answer, so each StartAnswer must be followed by the modal call
  // it answers before the next StartAnswer.
  pending_answer = answer;
  answer_posted = false;
  gui::StartThread(PostPendingAnswer);
}

void CheckMessageBoxes() {
  // This box gets no caption argument, so the worker looks for the default caption as the title.
  StartAnswer({"#32770", Gbk("信息："), WM_COMMAND, IDCANCEL});
  const int cancelled =
      gui::ShowMessageBox(Gbk("正在下载系统中，关闭程序将会中断下载！"), gui::kButtonsOkCancel);
  Check(answer_posted && cancelled == gui::kAnswerCancel,
        "message box with the default caption answers Cancel");
  StartAnswer({"#32770", Gbk("提示"), WM_COMMAND, IDOK});
  const int confirmed =
      gui::ShowMessageBox(Gbk("是否关闭澜石一键重装系统！"), gui::kButtonsOkCancel, Gbk("提示"));
  Check(answer_posted && confirmed == gui::kAnswerOk, "message box answers OK");
}

// The menu's second item is chosen with the keyboard: down, down, Enter.
void CheckPopupMenu() {
  bool chosen = false;
  gui::BindEvent(kWindow, "退出", gui::Event::kClicked, [&](const gui::EventArgs&) { chosen = true; });
  // #32768 is the system popup-menu window class.
  StartAnswer({"#32768", "", WM_KEYDOWN, VK_RETURN});
  gui::PopupMenu(kWindow, "菜单1");
  // The check expects the chosen item's handler to have run by the time PopupMenu returns.
  Check(answer_posted && chosen, "popup menu runs the chosen item's handler");
}

std::atomic<bool> box_answered{false};

// Clicks the skinned box's Cancel from a worker once the box is open.
void AnswerSkinBox() {
  // Waits up to about 2 seconds for the skinned box to load.
  for (int i = 0; i < 100 && !gui::IsWindowLoaded("SkinMessageBox"); ++i) Sleep(20);
  // The lookup is carried over to the window thread, so this call returns only while that thread
  // is pumping inside ShowSkinMessageBox.
  HWND cancel = ResultOnWindowThread([] {
    const Control* found = FindControl("SkinMessageBox", "cancel");
    return found == nullptr ? nullptr : found->Handle();
  });
  // These sends come from the worker; SendMessage to another thread's window waits until that
  // thread has handled the message.
  SendMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  SendMessageA(cancel, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  box_answered = true;
}

void CheckSkinMessageBox() {
  gui::StartThread(AnswerSkinBox);
  const int answer =
      gui::ShowSkinMessageBox(Gbk("失败。请关闭安全卫士重试"), gui::kButtonsOkCancel, Gbk("告警 :"));
  // The box can close before the worker sets its flag, so the flag is awaited by pumping.
  PumpUntil(box_answered);
  Check(answer == gui::kAnswerCancel && box_answered, "skinned box returns Cancel");
  Check(!gui::IsWindowLoaded("SkinMessageBox"), "skinned box is gone");
}

void CheckCloseRequest() {
  bool allow = false;
  int asked = 0;
  int destroyed = 0;
  std::vector<int> buttons;
  // The handler counts requests and returns allow, so the first close is refused and the later one
  // is allowed.
  gui::BindCloseRequest(kWindow, [&] {
    ++asked;
    return allow;
  });
  gui::BindEvent(kWindow, "", gui::Event::kDestroyed, [&](const gui::EventArgs&) { ++destroyed; });
  gui::BindEvent(kWindow, "窗口EX1", gui::Event::kCaptionButton,
                 [&](const gui::EventArgs& args) { buttons.push_back(args.code); });
  ClickAt(ControlHandle("窗口EX1"), 480 - 16, 12);  // close button, at the right end of the caption
  ClickAt(ControlHandle("窗口EX1"), 480 - 48, 12);  // minimise button, left of it
  // The pump lets anything the clicks posted run before the checks. The expected codes follow the
  // click order: close is 2, minimise is 1.
  gui::PumpMessagesFor(100 * 10000);
  Check(buttons == std::vector<int>({2, 1}), "caption buttons raise 2 (close) and 1 (minimise)");
  Check(asked == 1 && gui::IsWindowLoaded(kWindow) && destroyed == 0,
        "close button asks; refused close keeps the window");
  HWND window = FindTopWindow(kWindow)->Handle();
  // The same refusal also answers a session-end query with FALSE.
  Check(SendMessageA(window, WM_QUERYENDSESSION, 0, 0) == FALSE, "refused close refuses the session end");
  allow = true;
  // Closed from the message loop itself: the start window closed inside a pause would end the
  // program there.
  PostMessageA(window, WM_CLOSE, 0, 0);
  gui::RunMessageLoop();
  // The loop must have ended with the window destroyed and kDestroyed raised exactly once.
  Check(!gui::IsWindowLoaded(kWindow) && destroyed == 1, "allowed close destroys the window once");
}

// Whether the box's frame timer ticked within the last while: takes its tick off the queue
// without showing the next frame.
bool FrameTimerTicked(HWND box) {
  // 150 ms gives a running frame timer time to post a tick for the box.
  Sleep(150);
  MSG message;
  return PeekMessageA(&message, box, WM_TIMER, WM_TIMER, PM_REMOVE) != FALSE &&
         message.wParam == PictureAnimation::kTimerId;
}

void CheckStillPictureStopsTheAnimation() {
  HWND box = ControlHandle("动画1");
  Check(FrameTimerTicked(box), "animated picture runs its frame timer");
  // Writing a still PNG must stop the frame timer, and writing the GIF again must restart it; the
  // first check expects the layout's picture to be animating already.
  gui::WriteControlProperty(kWindow, "动画1", gui::Prop::kPicture,
                            std::string(EmbeddedFile("pictures/smoke.png")));
  Check(!FrameTimerTicked(box), "a still picture stops the frame timer");
  gui::WriteControlProperty(kWindow, "动画1", gui::Prop::kPicture,
                            std::string(EmbeddedFile("pictures/status_running.gif")));
  Check(FrameTimerTicked(box), "the animated picture written again runs its frame timer");
}

// "animated box LEFT TOP WIDTH HEIGHT" in screen pixels.
void PrintAnimatedBoxPlace() {
  HWND box = ControlHandle("动画1");
  RECT place = {};
  Check(box != nullptr && IsWindowVisible(box) && GetWindowRect(box, &place),
        "animated picture box is shown");
  std::printf("animated box %ld %ld %ld %ld\n", place.left, place.top, place.right - place.left,
              place.bottom - place.top);
}

}  // namespace

int main(int argc, char** argv) {
  gui::InitializeRuntime();
  bool created = false;
  // Bound before loading, so the created event raised while the window is built is caught.
  gui::BindEvent(kWindow, "", gui::Event::kCreated, [&](const gui::EventArgs&) { created = true; });
  gui::LoadStartupWindow(kWindow);
  Check(created && gui::IsWindowLoaded(kWindow), "window built from its layout");
  // The layout caption read back must equal the GBK bytes of the text.
  Check(gui::ReadTextProperty(kWindow, "标签1", gui::Prop::kCaption) == Gbk("你好，世界"),
        "layout caption is GBK");
  CheckPropertyRoundTrips();
  CheckTabPagesShowTheirControls();
  CheckTimerTicksInsidePause();
  CheckWorkerWritesAreCarriedOver();
  CheckClicks();
  CheckTrayCodes();
  CheckTaskbarCreatedAddsTheIconAgain();
  CheckSessionEndRefusedElsewhere();
  CheckTipCut();
  // Each of the next three checks starts a worker that answers a modal loop the main thread enters
  // next.
  CheckSkinMessageBox();
  CheckMessageBoxes();
  CheckPopupMenu();
  CheckStillPictureStopsTheAnimation();
  // Progress 64, its matching label and a balloon tip are set before the optional hold, so
  // screenshots show them.
  gui::WriteControlProperty(kWindow, "进度条1", gui::Prop::kProgress, std::int64_t{64});
  gui::WriteControlProperty(kWindow, "透明标签1", gui::Prop::kCaption, std::string("64%"));
  gui::ShowBalloonTip(kWindow, "气球提示框1", gui::kNoBalloonTitle,
                      Gbk("   澜石一键重装系统\r\n\r\n接下来的过程无需您的干预"), 300, 80);
  if (argc > 1) {
    PrintAnimatedBoxPlace();
    std::printf("holding\n");
    std::fflush(stdout);
    // argv[1] is in milliseconds and is scaled by 10000 for the pause; atoll gives 0 for text that
    // is not a number, and the hold then returns at once.
    gui::PumpMessagesFor(std::atoll(argv[1]) * 10000);
  }
  // The close check runs last because an allowed close destroys the window that every earlier
  // check uses.
  CheckCloseRequest();
  std::printf("%d passed, %d failed\n", passed, failed);
  std::fflush(stdout);
  return failed;
}
