// The test side of the headless run time: the clock, scripted actions and answers, and what
// the program showed.
#include <mutex>
#include <thread>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"

namespace headless {

namespace {

template <typename Read>
auto Locked(Read read) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return read(runtime.data);
}

}  // namespace

void Reset() {
  WaitForWorkers();
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data = RuntimeData{};
  runtime.window_thread = std::this_thread::get_id();
}

std::int64_t Now() {
  return Locked([](RuntimeData& data) { return data.now_ms; });
}

void At(std::int64_t at_ms, std::function<void()> action) {
  QueueAction(at_ms, std::move(action));
}

void RunFor(std::int64_t ms) {
  RequireWindowThread("RunFor");
  AdvanceTo(Now() + ms);
}

void AnswerMessageBoxes(std::vector<int> answers) {
  Locked([&](RuntimeData& data) {
    data.box_answers.insert(data.box_answers.end(), answers.begin(), answers.end());
    return 0;
  });
}

std::vector<ShownMessageBox> MessageBoxes() {
  return Locked([](RuntimeData& data) { return data.boxes; });
}

void AnswerFileDialogs(std::vector<std::string> answers) {
  Locked([&](RuntimeData& data) {
    data.file_answers.insert(data.file_answers.end(), answers.begin(), answers.end());
    return 0;
  });
}

int FileDialogsShown() {
  return Locked([](RuntimeData& data) { return data.file_dialogs_shown; });
}

void AnswerPopupMenus(std::vector<std::string> items) {
  Locked([&](RuntimeData& data) {
    data.popup_answers.insert(data.popup_answers.end(), items.begin(), items.end());
    return 0;
  });
}

std::vector<std::string> PopupMenusShown() {
  return Locked([](RuntimeData& data) { return data.popups_shown; });
}

bool TrayIconShown(std::string_view window) {
  return Locked([window](RuntimeData& data) { return !data.ended && data.trays.count(window) != 0; });
}

std::string TrayTip(std::string_view window) {
  return Locked([window](RuntimeData& data) {
    auto found = data.trays.find(window);
    return found == data.trays.end() ? std::string() : found->second.tip;
  });
}

std::vector<ShownBalloon> Balloons() {
  return Locked([](RuntimeData& data) { return data.balloons; });
}

std::vector<Activation> Activations() {
  return Locked([](RuntimeData& data) { return data.activations; });
}

}  // namespace headless
