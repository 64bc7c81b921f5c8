// The base of every control of a window: its place, visibility, enabled state, caption, text
// colour, font and tag, its double-buffered painting over whatever lies beneath it, and mouse
// clicks. Each kind of control derives from it in its own file.
#pragma once

#include <windows.h>

#include <string>

#include "common/gui/layout.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/font_choice.h"
#include "common/gui/win32/window_proc.h"

class TopWindow;

class Control : public MessageTarget {
 public:
  Control(TopWindow& window, const gui::ControlLayout& layout);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Makes the control's window as a hidden child of parent.
  virtual void Create(HWND parent);
  virtual void Write(gui::Prop prop, const gui::PropValue& value);
  virtual gui::PropValue Read(gui::Prop prop) const;
  // Draws the control's face over what lies beneath it; area is its client rectangle.
  virtual void Draw(HDC dc, const RECT& area) const;
  // The page a tab control shows; 0 for every other kind.
  virtual int CurrentPage() const { return 0; }
  // Kinds that only keep a window for their messages (timers, balloon tips) never show it.
  virtual bool HasFace() const { return true; }

  const std::string& Name() const { return layout_.name; }
  const gui::ControlLayout& Layout() const { return layout_; }
  TopWindow& Window() const { return window_; }
  HWND Handle() const { return hwnd_; }
  // Place in the parent's client coordinates.
  RECT Bounds() const;
  // Its own visible flag, and on the page its tab control shows.
  bool Shown() const;
  void ApplyVisibility();

 protected:
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) override;
  // A click released over the control; raises kClicked. Whatever overrides it raises its
  // event last: the handler may close the window and with it this control.
  virtual void OnClick(POINT point);
  // Kinds whose face shows the mouse over or pressing them are repainted when that changes.
  virtual bool ShowsMouseState() const { return false; }
  void Raise(gui::Event event, const gui::EventArgs& args = {}) const;
  void Repaint() const;
  void DrawCaption(HDC dc, RECT area, UINT format) const;
  void DrawCaption(HDC dc, RECT area, UINT format, HFONT font) const;
  HFONT Font() const { return FontFor(font_); }
  const FontChoice& FontSetting() const { return font_; }
  const std::string& Caption() const { return caption_; }
  COLORREF TextColor() const { return text_color_; }
  bool Disabled() const { return disabled_; }
  bool Pressed() const { return pressed_; }
  bool Hot() const { return hot_; }
  // Takes the control's newly made window: it lies over the controls made before it.
  void Adopt(HWND hwnd);

 private:
  void Move(gui::Prop prop, int value);
  LRESULT Paint();
  LRESULT ButtonDown();
  LRESULT ButtonUp(LPARAM lparam);
  void MouseMove();
  void RepaintMouseState() const;
  bool SetPointer() const;

  TopWindow& window_;
  const gui::ControlLayout& layout_;
  HWND hwnd_ = nullptr;
  RECT bounds_;
  std::string caption_;
  COLORREF text_color_;
  FontChoice font_;
  gui::PropValue tag_ = std::int64_t{0};
  std::int64_t pointer_ = 0;
  bool visible_;
  bool disabled_;
  bool pressed_ = false;
  bool hot_ = false;
};
