// The test side of the headless run time: the clock, scripted actions and answers, and what
// the program showed.
#include <mutex>
#include <thread>

#include "common/gui/headless.h"
#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/headless/scripted_action.h"
#include "common/gui/headless/workers.h"

namespace headless {

namespace {

// Runs read on the shared data under the lock and returns its result. Callbacks that only write
// return a dummy 0, because the helper always returns read's value.
template <typename Read>
auto Locked(Read read) {
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  return read(runtime.data);
}

}  // namespace

void Reset() {
  // Workers must be joined before the data is replaced, because a running worker indexes into
  // data.workers. Afterwards, the calling thread becomes the window thread.
  ReleaseAndJoinWorkers();
  SettleWaitedForWorkers();
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  runtime.data = RuntimeData{};
  runtime.window_thread = std::this_thread::get_id();
}

std::int64_t Now() {
  return Locked([](RuntimeData& data) { return data.now_ms; });
}

void At(std::int64_t at_ms, std::function<void()> action) {
  // The wrapper remembers the windows open now, so the action faults if it later targets one that
  // has closed.
  QueueAction(at_ms, ScriptedAction(std::move(action)));
}

void RunFor(std::int64_t ms) {
  RequireWindowThread("RunFor");
  AdvanceTo(Now() + ms);
}

void Busy(std::int64_t ms) {
  RequireWindowThread("Busy");
  Locked([ms](RuntimeData& data) {
    // Unlike RunFor, this moves the clock through MoveClock with the lock held instead of calling
    // AdvanceTo.
    MoveClock(data, data.now_ms + ms);
    return 0;
  });
}

namespace {

template <typename T>
void AddAnswers(std::deque<TimedAnswer<T>>& queue, std::vector<T>& answers, std::int64_t after_ms) {
  // Answers are moved out of the caller's vector and appended in order, each with the same delay.
  // Answers already queued stay ahead of them.
  for (T& answer : answers) queue.push_back({std::move(answer), after_ms});
}

}  // namespace

void AnswerMessageBoxes(std::vector<int> answers) {
  // A delay of 0 means each answer is given as soon as its box is up.
  AnswerMessageBoxesAfter(0, std::move(answers));
}

void AnswerMessageBoxesAfter(std::int64_t after_ms, std::vector<int> answers) {
  Locked([&](RuntimeData& data) {
    AddAnswers(data.box_answers, answers, after_ms);
    return 0;
  });
}

std::vector<ShownMessageBox> MessageBoxes() {
  return Locked([](RuntimeData& data) { return data.boxes; });
}

void AnswerFileDialogs(std::vector<std::string> answers) {
  AnswerFileDialogsAfter(0, std::move(answers));
}

void AnswerFileDialogsAfter(std::int64_t after_ms, std::vector<std::string> answers) {
  Locked([&](RuntimeData& data) {
    AddAnswers(data.file_answers, answers, after_ms);
    return 0;
  });
}

int FileDialogsShown() {
  return Locked([](RuntimeData& data) { return data.file_dialogs_shown; });
}

void AnswerPopupMenus(std::vector<std::string> items) {
  AnswerPopupMenusAfter(0, std::move(items));
}

void AnswerPopupMenusAfter(std::int64_t after_ms, std::vector<std::string> items) {
  Locked([&](RuntimeData& data) {
    AddAnswers(data.popup_answers, items, after_ms);
    return 0;
  });
}

std::vector<std::string> PopupMenusShown() {
  return Locked([](RuntimeData& data) { return data.popups_shown; });
}

bool TrayIconShown(std::string_view window) {
  return Locked([window](RuntimeData& data) {
    auto found = data.trays.find(window);
    // Once the program has ended, no icon counts as shown, even though its entry stays in trays.
    return !data.ended && found != data.trays.end() && found->second.shown;
  });
}

std::string TrayTip(std::string_view window) {
  return Locked([window](RuntimeData& data) {
    auto found = data.trays.find(window);
    // A window with no icon reports an empty tip.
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
