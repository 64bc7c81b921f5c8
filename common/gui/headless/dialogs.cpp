// Message boxes, the open-file dialog, balloon tips, popup menus and activation in the headless
// run time: each is recorded and answered from what the test scripted. A box, dialog or menu
// whose answer comes after a while runs a modal loop meanwhile: timers, tray events, worker
// turns and scripted actions go on, and clicks on the windows are refused.
#include <algorithm>
#include <mutex>

#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/events.h"
#include "common/gui/headless/fault.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/workers.h"
#include "common/gui/nested_loop.h"
#include "common/gui/runtime.h"
#include "common/platform/files.h"
#include "common/text/encoding.h"

namespace {

template <typename T>
TimedAnswer<T> TakeAnswer(std::deque<TimedAnswer<T>>& answers, T fallback) {
  if (answers.empty()) return {std::move(fallback), 0};
  TimedAnswer<T> answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

// Counts a box, dialog or menu as up on the window thread for its lifetime.
class ModalBoxUp {
 public:
  ModalBoxUp() { Change(1); }
  ~ModalBoxUp() { Change(-1); }
  ModalBoxUp(const ModalBoxUp&) = delete;
  ModalBoxUp& operator=(const ModalBoxUp&) = delete;

 private:
  static void Change(int by) {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    runtime.data.modal_boxes_up += by;
  }
};

// Keeps a box, dialog or menu up for ms of virtual time before its answer is given.
void HoldUp(std::int64_t ms) {
  if (ms <= 0) return;
  if (!OnWindowThread()) {
    PauseWorker(ms);
    return;
  }
  ModalBoxUp up;
  gui::NestedLoop nested;
  std::int64_t now_ms = 0;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    now_ms = runtime.data.now_ms;
  }
  AdvanceTo(now_ms + ms);
}

int ShowBox(headless::ShownMessageBox box) {
  TimedAnswer<int> answer;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    RuntimeData& data = runtime.data;
    box.at_ms = data.now_ms;
    data.boxes.push_back(box);
    answer = TakeAnswer(data.box_answers, gui::kAnswerOk);
  }
  HoldUp(answer.after_ms);
  // A box with an OK button only cannot be answered otherwise.
  return box.buttons == gui::kButtonsOkCancel ? answer.value : gui::kAnswerOk;
}

}  // namespace

int gui::ShowMessageBox(const std::string& text, int buttons, const std::string& caption) {
  return ShowBox({text, caption.empty() ? Gbk("信息：") : caption, buttons, false});
}

int gui::ShowSkinMessageBox(const std::string& text, int flags, const std::string& title) {
  return ShowBox({text, title, flags, true});
}

void gui::OpenCommonDialog(std::string_view window, std::string_view control) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  TimedAnswer<std::string> path;
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    ++runtime.data.file_dialogs_shown;
    path = TakeAnswer(runtime.data.file_answers, std::string());
  }
  HoldUp(path.after_ms);
  // The dialog takes only a file that is there, never a folder, as the Win32 one does.
  if (!path.value.empty() && !platform::FileSize(path.value))
    HeadlessFault("the scripted file " + path.value +
                  " is not on the simulated PC: the dialog would not take it");
  std::lock_guard<std::mutex> lock(runtime.lock);
  WindowModel* model = LoadedWindow(runtime.data, window);
  if (!path.value.empty() && model != nullptr)
    model->Control(control).props[gui::Prop::kFileName] = path.value;
}

void gui::ShowBalloonTip(std::string_view window, std::string_view control, const std::string& title,
                         const std::string& text, int x, int y) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.balloons.push_back({title, text, x, y});
}

void gui::PopupMenu(std::string_view window, std::string_view menu) {
  RequireWindowThread("PopupMenu");
  const gui::MenuLayout* layout = KnownWindow(window).FindMenu(menu);
  if (layout == nullptr) HeadlessFault("window " + std::string(window) + " has no menu " + std::string(menu));
  TimedAnswer<std::string> answer;
  {
    RuntimeState& runtime = Runtime();
    std::lock_guard<std::mutex> lock(runtime.lock);
    runtime.data.popups_shown.emplace_back(menu);
    answer = TakeAnswer(runtime.data.popup_answers, std::string());
  }
  HoldUp(answer.after_ms);
  const std::string& item = answer.value;
  if (item.empty()) return;
  if (std::find(layout->items.begin(), layout->items.end(), item) == layout->items.end()) {
    HeadlessFault("the scripted choice " + item + " is not an item of menu " + layout->name);
  }
  DispatchEvent(window, item, gui::Event::kClicked, gui::EventArgs{});
}

void gui::ActivateControl(std::string_view window, std::string_view control) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data.activations.push_back({std::string(window), std::string(control)});
}
