// A loaded window: its frame (skinned windows draw their own caption through a skin frame
// control; the others get a standard dialog frame), its background, its controls built from
// the layout, its window properties, the close request and its tray icon.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/gui/layout.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/picture_bitmap.h"
#include "common/gui/win32/tray_icon.h"
#include "common/gui/win32/window_proc.h"

class Control;

class TopWindow : public MessageTarget {
 public:
  explicit TopWindow(const gui::WindowLayout& layout);
  ~TopWindow() override;
  TopWindow(const TopWindow&) = delete;
  TopWindow& operator=(const TopWindow&) = delete;

  // Makes the window, hidden, and its controls; owner may be null.
  void Create(HWND owner);
  const std::string& Name() const { return layout_.name; }
  HWND Handle() const { return hwnd_; }
  const gui::WindowLayout& Layout() const { return layout_; }

  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
  Control* Find(std::string_view control) const;
  // The tab control holding the control, or null when the window holds it.
  const Control* ParentOf(const Control& control) const;
  void PaintBackground(HDC dc) const;
  // Repaints the shown controls that lie over the control (they draw it as their backdrop).
  void RepaintAbove(const Control& control) const;

  void Write(gui::Prop prop, const gui::PropValue& value);
  gui::PropValue Read(gui::Prop prop) const;

  // Asks the close request and closes when it allows; not while the window is closing.
  void RequestClose();
  // Its destroyed event is running: it takes no input events and no close request.
  bool Closing() const { return closing_; }
  // Raises the destroyed event, gives the windows it disabled back their input and destroys it.
  // The start window destroyed inside a nested loop ends the program (exit code 0).
  void Close();
  // Windows disabled while this one is open modally; enabled again when it closes.
  void ReenableOnClose(std::vector<HWND> windows) { disabled_owners_ = std::move(windows); }
  TrayIcon& Tray() { return tray_; }

 private:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  void CreateControls();
  LRESULT Paint();
  // Colours of a standard child control (edit boxes) from its text colour property.
  LRESULT ColorChild(HDC dc, HWND child);
  void SetPositionState(std::int64_t state);
  bool IsStartWindow() const;
  LRESULT EndSession(UINT message, WPARAM wparam);
  void MoveTo(gui::Prop prop, int value);

  gui::WindowLayout layout_;
  HWND hwnd_ = nullptr;
  std::unique_ptr<PictureBitmap> background_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<HWND> disabled_owners_;
  gui::PropValue tag_ = std::int64_t{0};
  TrayIcon tray_;
  bool closing_ = false;
};
