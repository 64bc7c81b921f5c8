// A push button: its skin picture (kButtonSkin holds the picture's bytes) stretched to its size,
// or the system's push-button face without one, with the caption centred.
#pragma once

#include <memory>
#include <string>

#include "common/gui/win32/control.h"
#include "common/gui/win32/picture_bitmap.h"

// The face of a push button in area: the skin, or the system's face when there is none.
inline constexpr bool kUnpressed = false;
void DrawButtonFace(HDC dc, const RECT& area, const PictureBitmap* skin, bool pressed);

class SkinButton : public Control {
 public:
  SkinButton(TopWindow& window, const gui::ControlLayout& layout);
  void Write(gui::Prop prop, const gui::PropValue& value) override;
  gui::PropValue Read(gui::Prop prop) const override;
  void Draw(HDC dc, const RECT& area) const override;

 protected:
  bool ShowsMouseState() const override { return true; }

 private:
  std::string skin_bytes_;
  std::unique_ptr<PictureBitmap> skin_;
};
