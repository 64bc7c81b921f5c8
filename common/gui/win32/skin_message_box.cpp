// The skinned message box: a modal window in the skinned style (caption band, close button)
// with the text and OK, or OK and Cancel. Returns 0 for OK, 1 for Cancel or the close button.
#include <windows.h>

#include <memory>

#include "common/gui/layout.h"
#include "common/gui/runtime.h"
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
constexpr int kBoxWidth = 380;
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

gui::WindowLayout BoxLayout(const std::string& name, const std::string& text, bool with_cancel,
                            const std::string& title) {
  gui::WindowLayout layout;
  layout.name = name;
  layout.title = title;
  layout.width = kBoxWidth;
  layout.height = kBoxHeight;
  PlaceOverStartWindow(layout);
  gui::ControlLayout frame =
      BoxControl("frame", gui::ControlKind::kSkinFrame, RECT{0, 0, kBoxWidth, kBoxHeight}, "");
  frame.back_color = kBandColor;
  frame.text_color = kWhite;
  frame.extra.emplace("minimise", "0");
  layout.controls.push_back(frame);
  gui::ControlLayout label =
      BoxControl("text", gui::ControlKind::kLabel, RECT{20, 44, kBoxWidth - 20, 124}, text);
  label.extra.emplace("align", "center");
  layout.controls.push_back(label);
  const int top = kBoxHeight - kButtonHeight - 14;
  const int ok_left = with_cancel ? kBoxWidth / 2 - kButtonWidth - 10 : (kBoxWidth - kButtonWidth) / 2;
  layout.controls.push_back(BoxControl("ok", gui::ControlKind::kButton,
                                       RECT{ok_left, top, ok_left + kButtonWidth, top + kButtonHeight},
                                       Gbk("确定")));
  if (with_cancel) {
    const int left = kBoxWidth / 2 + 10;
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
