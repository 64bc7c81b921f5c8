// The skinned message box: a modal window in the skinned style (caption band, close button)
// with the text and OK, or OK and Cancel. Returns 0 for OK, 1 for Cancel or the close button.
#include <windows.h>

#include <algorithm>
#include <memory>

#include "common/gui/layout.h"
#include "common/gui/runtime.h"
#include "common/gui/win32/font_choice.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_loading.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"
#include "common/text/encoding.h"

namespace {

constexpr char kBoxName[] = "SkinMessageBox";
int boxes_up = 0;  // window thread only

// Each box shown while others are up is a window of its own: "SkinMessageBox", then
// "SkinMessageBox2" and so on.
std::string BoxName(int depth) {
  return depth == 0 ? std::string(kBoxName) : kBoxName + std::to_string(depth + 1);
}
// The box is as wide as its longest line needs, between these widths; a longer line wraps.
constexpr int kSmallestBoxWidth = 380;
constexpr int kWidestBoxWidth = 640;
constexpr int kTextMargin = 20;
constexpr int kBoxHeight = 180;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 30;
constexpr std::uint32_t kBandColor = 0x00E4A43E;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

gui::ControlLayout BoxControl(const char* name, gui::ControlKind kind, RECT place,
                              const std::string& caption) {
  gui::ControlLayout control;
  control.name = name;
  control.kind = kind;
  control.x = place.left;
  control.y = place.top;
  control.width = place.right - place.left;
  control.height = place.bottom - place.top;
  control.caption = caption;
  return control;
}

// Centred over the start window while it is shown, else on the work area.
void PlaceOverStartWindow(gui::WindowLayout& layout) {
  const TopWindow* start = FindTopWindow(StartWindow());
  RECT place;
  if (start == nullptr || !IsWindowVisible(start->Handle()) || !GetWindowRect(start->Handle(), &place)) {
    layout.centred = true;
    return;
  }
  layout.x = place.left + (place.right - place.left - layout.width) / 2;
  layout.y = place.top + (place.bottom - place.top - layout.height) / 2;
}

// The width of the text's longest line in the font the box's label draws it with.
int LongestLineWidth(const std::string& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old_font = SelectObject(screen, FontFor(FontChoice{}));
  RECT measured{};
  DrawTextA(screen, text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
  SelectObject(screen, old_font);
  ReleaseDC(nullptr, screen);
  return measured.right - measured.left;
}

int BoxWidth(const std::string& text) {
  // A few pixels to spare, so that rounding never wraps the last character of a line.
  constexpr int kSpare = 8;
  return std::clamp(LongestLineWidth(text) + 2 * kTextMargin + kSpare, kSmallestBoxWidth, kWidestBoxWidth);
}

gui::WindowLayout BoxLayout(const std::string& name, const std::string& text, bool with_cancel,
                            const std::string& title) {
  gui::WindowLayout layout;
  layout.name = name;
  layout.title = title;
  const int width = BoxWidth(text);
  layout.width = width;
  layout.height = kBoxHeight;
  PlaceOverStartWindow(layout);
  gui::ControlLayout frame =
      BoxControl("frame", gui::ControlKind::kSkinFrame, RECT{0, 0, width, kBoxHeight}, "");
  frame.back_color = kBandColor;
  frame.text_color = kWhite;
  frame.extra.emplace("minimise", "0");
  layout.controls.push_back(frame);
  gui::ControlLayout label =
      BoxControl("text", gui::ControlKind::kLabel, RECT{kTextMargin, 44, width - kTextMargin, 124}, text);
  label.extra.emplace("align", "center");
  layout.controls.push_back(label);
  const int top = kBoxHeight - kButtonHeight - 14;
  const int ok_left = with_cancel ? width / 2 - kButtonWidth - 10 : (width - kButtonWidth) / 2;
  layout.controls.push_back(BoxControl("ok", gui::ControlKind::kButton,
                                       RECT{ok_left, top, ok_left + kButtonWidth, top + kButtonHeight},
                                       Gbk("确定")));
  if (with_cancel) {
    const int left = width / 2 + 10;
    layout.controls.push_back(BoxControl("cancel", gui::ControlKind::kButton,
                                         RECT{left, top, left + kButtonWidth, top + kButtonHeight},
                                         Gbk("取消")));
  }
  return layout;
}

}  // namespace

int gui::ShowSkinMessageBox(const std::string& text, int flags, const std::string& title) {
  return ResultOnWindowThread([&] {
    const bool with_cancel = (flags & gui::kButtonsOkCancel) != 0;
    const std::string name = BoxName(boxes_up);
    auto answer = std::make_shared<int>(with_cancel ? gui::kAnswerCancel : gui::kAnswerOk);
    gui::BindEvent(name, "ok", gui::Event::kClicked, [answer, name](const gui::EventArgs&) {
      *answer = gui::kAnswerOk;
      gui::UnloadWindow(name);
    });
    gui::BindEvent(name, "cancel", gui::Event::kClicked, [answer, name](const gui::EventArgs&) {
      *answer = gui::kAnswerCancel;
      gui::UnloadWindow(name);
    });
    ++boxes_up;
    OpenWindow(BoxLayout(name, text, with_cancel, title));
    RunModal(name);
    --boxes_up;
    return *answer;
  });
}
