/*
 * Builds and serves one loaded window on the run time's shared window procedure. Create places the
 * window, centred on the work area when the layout asks, picks the skinned popup or the dialog
 * style, then builds the controls in layout order, each under its tab control or the window.
 * Property writes and reads go straight to the window handle, while close requests, end-of-session
 * messages and tray callbacks become runtime events through FireEvent. Close raises the destroyed
 * event first; WM_NCDESTROY later clears the handle, drops the tray icon and hands the object to
 * the registry's retired list, so it is not freed while its own handler runs.
 */
#include "common/gui/win32/top_window.h"

#include <algorithm>

#include "common/embedded.h"
#include "common/gui/nested_loop.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/control_factory.h"
#include "common/gui/win32/event_registry.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_text.h"

namespace {

// Posted to the start window when the end of the session was refused.
constexpr UINT kSessionGoesOnMessage = WM_APP + 0x42;

// Skinned windows get no caption from the system, because their skin frame control draws it;
// WS_CLIPCHILDREN keeps the parent's background painting off its child controls.
constexpr DWORD kSkinnedStyle = WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// A window counts as skinned when any of its controls is a skin frame; with none, it gets the
// dialog style.
bool IsSkinned(const gui::WindowLayout& layout) {
  return std::any_of(layout.controls.begin(), layout.controls.end(), [](const gui::ControlLayout& control) {
    return control.kind == gui::ControlKind::kSkinFrame;
  });
}

RECT WorkArea() {
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

// A work area of 0,0 to 1280,1000 and a 400 by 300 window gives (440, 350); a window wider than
// the area gets a negative x.
POINT CentredOnWorkArea(int width, int height) {
  const RECT area = WorkArea();
  return POINT{area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2};
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

TopWindow::TopWindow(const gui::WindowLayout& layout) : layout_(layout) {}

TopWindow::~TopWindow() = default;

void TopWindow::Create(HWND owner) {
  WindowPlace place{layout_.x, layout_.y, layout_.width, layout_.height};
  if (layout_.centred) {
    const POINT centre = CentredOnWorkArea(place.width, place.height);
    place.x = centre.x;
    place.y = centre.y;
  }
  const bool skinned = IsSkinned(layout_);
  // Only a window with no owner asks for a taskbar button; the modal dialog frame is left off
  // skinned windows, whose frame the skin draws.
  const DWORD ex_style = (skinned ? 0 : WS_EX_DLGMODALFRAME) | (owner == nullptr ? WS_EX_APPWINDOW : 0);
  hwnd_ = CreateTargetWindow(*this, ex_style, skinned ? kSkinnedStyle : kDialogStyle, layout_.title.c_str(),
                             place, owner);
  // Without a picture in the layout, background_ stays null and PaintBackground fills with the
  // button face colour instead.
  if (!layout_.picture.empty()) background_ = PictureBitmap::FromBytes(EmbeddedFile(layout_.picture));
  CreateControls();
}

void TopWindow::CreateControls() {
  for (const gui::ControlLayout& layout : layout_.controls) {
    // The parent is looked up among the controls made so far, so a tab control must come before
    // its children in the layout. An unknown parent name, or one that comes later, leaves the
    // child on the window itself.
    const Control* tab = layout.parent.empty() ? nullptr : Find(layout.parent);
    controls_.push_back(MakeControl(*this, layout));
    controls_.back()->Create(tab != nullptr ? tab->Handle() : hwnd_);
  }
  // Visibility is applied in a second pass, once every control and its handle exist.
  for (const auto& control : controls_) control->ApplyVisibility();
}

Control* TopWindow::Find(std::string_view control) const {
  for (const auto& candidate : controls_) {
    if (candidate->Name() == control) return candidate.get();
  }
  return nullptr;
}

const Control* TopWindow::ParentOf(const Control& control) const {
  const std::string& parent = control.Layout().parent;
  return parent.empty() ? nullptr : Find(parent);
}

void TopWindow::PaintBackground(HDC dc) const {
  RECT area;
  GetClientRect(hwnd_, &area);
  if (background_ != nullptr) {
    background_->Draw(dc, area);
  } else {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  }
}

void TopWindow::RepaintAbove(const Control& control) const {
  const Control* parent = ParentOf(control);
  const RECT bounds = control.Bounds();
  // Only the controls after this one in layout order count as lying above it; a control that is
  // not in the list repaints nothing.
  auto later = std::find_if(controls_.begin(), controls_.end(),
                            [&](const auto& entry) { return entry.get() == &control; });
  if (later == controls_.end()) return;
  for (++later; later != controls_.end(); ++later) {
    const Control& above = **later;
    if (above.Handle() == nullptr || ParentOf(above) != parent || !above.Shown() ||
        !Overlap(bounds, above.Bounds())) {
      continue;
    }
    // RDW_ALLCHILDREN also repaints the windows inside the control above, such as the children of
    // a tab control.
    RedrawWindow(above.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

void TopWindow::Write(gui::Prop prop, const gui::PropValue& value) {
  switch (prop) {
    case gui::Prop::kLeft:
    case gui::Prop::kTop:
    case gui::Prop::kWidth:
    case gui::Prop::kHeight: MoveTo(prop, static_cast<int>(AsInt(value))); break;
    case gui::Prop::kVisible: ShowWindow(hwnd_, AsInt(value) != 0 ? SW_SHOW : SW_HIDE); break;
    // Inverted: a nonzero value disables the window.
    case gui::Prop::kDisabled: EnableWindow(hwnd_, AsInt(value) == 0); break;
    case gui::Prop::kCaption:
      SetWindowTextA(hwnd_, AsText(value).c_str());
      // The children are repainted too, so that a skin frame control drawing the caption shows the
      // new text.
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
      break;
    case gui::Prop::kPositionState: SetPositionState(AsInt(value)); break;
    case gui::Prop::kTag: tag_ = value; break;
    default: break;
  }
}

gui::PropValue TopWindow::Read(gui::Prop prop) const {
  RECT place;
  // The window rectangle is in screen coordinates with the frame included, so kWidth and kHeight
  // read back the same outer size that MoveTo writes.
  GetWindowRect(hwnd_, &place);
  switch (prop) {
    case gui::Prop::kLeft: return std::int64_t{place.left};
    case gui::Prop::kTop: return std::int64_t{place.top};
    case gui::Prop::kWidth: return std::int64_t{place.right - place.left};
    case gui::Prop::kHeight: return std::int64_t{place.bottom - place.top};
    case gui::Prop::kVisible: return std::int64_t{IsWindowVisible(hwnd_) ? 1 : 0};
    case gui::Prop::kDisabled: return std::int64_t{IsWindowEnabled(hwnd_) ? 0 : 1};
    case gui::Prop::kCaption: return WindowText(hwnd_);
    // Only two states are read back: 2 when minimised, otherwise 1, which includes a hidden
    // window.
    case gui::Prop::kPositionState: return std::int64_t{IsIconic(hwnd_) ? 2 : 1};
    case gui::Prop::kTag: return tag_;
    default: return std::int64_t{0};
  }
}

void TopWindow::MoveTo(gui::Prop prop, int value) {
  RECT place;
  GetWindowRect(hwnd_, &place);
  // Only the named edge or size changes, and the other three keep their current values. For
  // example, a window at 100,50 sized 400 by 300 given kWidth 500 becomes SetWindowPos(100, 50,
  // 500, 300).
  int x = place.left, y = place.top, width = place.right - place.left, height = place.bottom - place.top;
  if (prop == gui::Prop::kLeft) x = value;
  if (prop == gui::Prop::kTop) y = value;
  if (prop == gui::Prop::kWidth) width = value;
  if (prop == gui::Prop::kHeight) height = value;
  SetWindowPos(hwnd_, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// 1: restored, centred on the work area and brought to the front; 2: minimised (a hidden
// window stays hidden).
void TopWindow::SetPositionState(std::int64_t state) {
  if (state == 1) {
    ShowWindow(hwnd_, SW_RESTORE);
    RECT place;
    GetWindowRect(hwnd_, &place);
    const POINT centre = CentredOnWorkArea(place.right - place.left, place.bottom - place.top);
    // The size used for centring is read after SW_RESTORE, because a minimised window's rectangle
    // is not its restored one. SWP_NOSIZE makes this a pure move. State values other than 1 and 2
    // do nothing.
    SetWindowPos(hwnd_, nullptr, centre.x, centre.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
    SetForegroundWindow(hwnd_);
  } else if (state == 2 && IsWindowVisible(hwnd_)) {
    ShowWindow(hwnd_, SW_MINIMIZE);
  }
}

void TopWindow::RequestClose() {
  // While the destroyed event runs, the close request is skipped, so a WM_CLOSE that arrives then
  // is dropped.
  if (!closing_ && AskCloseRequest(layout_.name)) Close();
}

bool TopWindow::IsStartWindow() const {
  return layout_.name == StartWindow();
}

void TopWindow::Close() {
  // closing_ is set before the destroyed event runs, so a second Close from inside its handlers
  // returns at once.
  if (closing_ || hwnd_ == nullptr) return;
  closing_ = true;
  FireEvent(layout_.name, "", gui::Event::kDestroyed, {});
  // The owners that RunModal disabled get their input back before the window is destroyed, so
  // Windows has an enabled window of this program to activate.
  for (HWND owner : disabled_owners_) EnableWindow(owner, TRUE);
  // The destroyed handlers may already have destroyed the window, and WM_NCDESTROY clears hwnd_,
  // so the handle is checked again.
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  if (IsStartWindow() && gui::InsideNestedLoop()) gui::EndProgram(0);
}

// The session ends: only the start window is asked; when it ends, its destroyed steps run once
// and the program ends. When it goes on after all, the start window hears of it once Windows has
// its answer (a message box shown inside the end-session message would hold Windows up).
LRESULT TopWindow::EndSession(UINT message, WPARAM wparam) {
  // Every window except the start window agrees to the end of the session and does nothing more.
  if (!IsStartWindow()) return TRUE;
  // A window that is already closing agrees without asking the close request again.
  if (message == WM_QUERYENDSESSION) return closing_ || AskCloseRequest(layout_.name) ? TRUE : FALSE;
  if (wparam == FALSE) {
    // On WM_ENDSESSION, a wparam of FALSE means the session goes on. The refusal event is posted,
    // so it runs only after this message has returned to Windows.
    PostMessageA(hwnd_, kSessionGoesOnMessage, 0, 0);
    return 0;
  }
  // Close raises the destroyed event only once, because closing_ stops any later message from
  // raising it again.
  Close();
  gui::EndProgram(0);
}

LRESULT TopWindow::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  PaintBackground(dc);
  EndPaint(hwnd_, &paint);
  return 0;
}

LRESULT TopWindow::ColorChild(HDC dc, HWND child) {
  for (const std::unique_ptr<Control>& control : controls_) {
    if (control->Handle() != child) continue;
    SetTextColor(dc, static_cast<COLORREF>(AsInt(control->Read(gui::Prop::kTextColor))));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    // The returned brush paints the child's background; the text colour comes from the control's
    // kTextColor property.
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  // A child that is not one of the window's controls gets the default colours.
  return DefWindowProcA(hwnd_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                        reinterpret_cast<LPARAM>(child));
}

LRESULT TopWindow::OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: return ColorChild(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_PAINT: return Paint();
    // Returning nonzero tells Windows the background is erased; WM_PAINT paints the whole client
    // area itself.
    case WM_ERASEBKGND: return 1;
    case WM_CLOSE: RequestClose(); return 0;
    case WM_QUERYENDSESSION:
    case WM_ENDSESSION: return EndSession(message, wparam);
    case kSessionGoesOnMessage: FireEvent(layout_.name, "", gui::Event::kSessionEndRefused, {}); return 0;
    case kTrayCallbackMessage:
      // Notifications other than the three clicks give code 0 and raise no event.
      if (const int code = TrayEventCode(lparam); code != 0)
        FireEvent(layout_.name, "", gui::Event::kTray, {code, 0, 0});
      return 0;
    case WM_NCDESTROY:
      // The handle is cleared first, so Close and the code after this see the window as gone.
      hwnd_ = nullptr;
      tray_.Remove();
      // An empty message is posted so that a loop blocked waiting for a thread message wakes up
      // and can see that the window is gone.
      PostThreadMessageA(GetCurrentThreadId(), WM_NULL, 0, 0);
      // The object is moved to the retired list, not freed, because its own OnMessage is still on
      // the stack.
      RetireTopWindow(*this);
      return 0;
    default:
      // TaskbarCreated is a registered message whose number is known only at run time, so it
      // cannot be a case label.
      if (message == TaskbarCreatedMessage()) {
        tray_.AddAgain();
        // A hidden window whose icon could not come back would be out of reach.
        if (!tray_.Shown() && !IsWindowVisible(hwnd)) ShowWindow(hwnd, SW_SHOWMINNOACTIVE);
        return 0;
      }
      return DefWindowProcA(hwnd, message, wparam, lparam);
  }
}
