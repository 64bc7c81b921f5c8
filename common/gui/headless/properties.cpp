// Control properties of the headless run time. Any thread may read and write them (under the
// run time's lock). A window that is not loaded reads as empty and ignores writes, as a
// destroyed window does; a name its layout does not have is a fault.
#include <algorithm>
#include <mutex>

#include "common/gui/headless/event_queue.h"
#include "common/gui/headless/runtime_state.h"
#include "common/gui/runtime.h"

namespace {

bool IsKind(const ControlModel& control, gui::ControlKind kind) {
  return control.layout != nullptr && control.layout->kind == kind;
}

void Apply(RuntimeData& data, ControlModel& control, gui::Prop prop, const gui::PropValue& value) {
  const auto* number = std::get_if<std::int64_t>(&value);
  if (prop == gui::Prop::kProgress && number != nullptr && IsKind(control, gui::ControlKind::kProgressBar)) {
    // A progress bar keeps its position inside its range 0 to 100.
    control.props[prop] = std::clamp<std::int64_t>(*number, 0, 100);
    return;
  }
  control.props[prop] = value;
  if (prop == gui::Prop::kTimerPeriod && IsKind(control, gui::ControlKind::kTimer)) {
    StartTimer(data, control, number == nullptr ? 0 : *number);
  }
}

}  // namespace

void gui::WriteControlProperty(std::string_view window, std::string_view control, gui::Prop prop,
                               const gui::PropValue& value) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  {
    std::lock_guard<std::mutex> lock(runtime.lock);
    WindowModel* model = LoadedWindow(runtime.data, window);
    if (model == nullptr) return;
    Apply(runtime.data, model->Control(control), prop, value);
  }
  runtime.changed.notify_all();
}

gui::PropValue gui::ReadControlProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  RequireControl(window, control);
  RuntimeState& runtime = Runtime();
  std::lock_guard<std::mutex> lock(runtime.lock);
  WindowModel* model = LoadedWindow(runtime.data, window);
  if (model == nullptr) return EmptyValue(prop);
  if (control.empty() && prop == gui::Prop::kDisabled && BlockedByModal(runtime.data, *model))
    return std::int64_t{1};
  return model->Control(control).Read(prop);
}

std::int64_t gui::ReadIntProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  gui::PropValue value = gui::ReadControlProperty(window, control, prop);
  const auto* number = std::get_if<std::int64_t>(&value);
  return number == nullptr ? 0 : *number;
}

std::string gui::ReadTextProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  gui::PropValue value = gui::ReadControlProperty(window, control, prop);
  const auto* text = std::get_if<std::string>(&value);
  return text == nullptr ? std::string() : *text;
}
