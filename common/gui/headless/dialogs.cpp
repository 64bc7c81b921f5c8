// Message boxes, the open-file dialog, balloon tips, popup menus and activation in the headless
// run time: each is recorded and answered at once from what the test scripted.
#include <algorithm>
#include <mutex>

#include "common/gui/headless/events.h"
#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/runtime.h"
#include "common/text/encoding.h"

namespace {

template <typename T>
T TakeAnswer(std::deque<T>& answers, T fallback) {
  if (answers.empty()) return fallback;
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

int RecordBox(headless::ShownMessageBox box) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  box.at_ms = data.now_ms;
  int buttons = box.buttons;
  data.boxes.push_back(std::move(box));
  int answer = TakeAnswer(data.box_answers, kAnswerOk);
  // A box with an OK button only cannot be answered otherwise.
  return buttons == kButtonsOkCancel ? answer : kAnswerOk;
}

}  // namespace

int ShowMessageBox(const std::string& text, int buttons, const std::string& caption) {
  return RecordBox({text, caption.empty() ? Gbk("信息：") : caption, buttons, false});
}

int ShowSkinMessageBox(const std::string& text, int flags, const std::string& title) {
  return RecordBox({text, title, flags, true});
}

void OpenCommonDialog(std::string_view window, std::string_view control) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  RuntimeData& data = runtime.data;
  ++data.file_dialogs_shown;
  std::string path = TakeAnswer(data.file_answers, std::string());
  WindowModel* model = LoadedWindow(data, window);
  if (!path.empty() && model != nullptr) model->Control(control).props[Prop::kFileName] = path;
}

void ShowBalloonTip(std::string_view window, std::string_view control, const std::string& title,
                    const std::string& text, int x, int y) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.balloons.push_back({title, text, x, y});
}

void PopupMenu(std::string_view window, std::string_view menu) {
  RequireWindowThread("PopupMenu");
  const MenuLayout* layout = KnownWindow(window).FindMenu(menu);
  if (layout == nullptr) HeadlessFault("window " + std::string(window) + " has no menu " + std::string(menu));
  std::string item;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    runtime.data.popups_shown.emplace_back(menu);
    item = TakeAnswer(runtime.data.popup_answers, std::string());
  }
  if (item.empty()) return;
  if (std::find(layout->items.begin(), layout->items.end(), item) == layout->items.end()) {
    HeadlessFault("the scripted choice " + item + " is not an item of menu " + layout->name);
  }
  DispatchEvent(window, item, Event::kClicked, EventArgs{});
}

void ActivateControl(std::string_view window, std::string_view control) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.activations.push_back({std::string(window), std::string(control)});
}
