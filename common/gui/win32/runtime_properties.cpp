// Properties of windows (empty control name) and controls, carried over to the window thread.
#include "common/gui/runtime.h"
#include "common/gui/win32/control.h"
#include "common/gui/win32/prop_values.h"
#include "common/gui/win32/top_window.h"
#include "common/gui/win32/window_registry.h"
#include "common/gui/win32/window_thread.h"

// Runs on the window thread. An unknown window or control name makes the write do nothing, and an
// empty control name writes to the window itself.
void gui::WriteControlProperty(std::string_view window, std::string_view control, gui::Prop prop,
                               const gui::PropValue& value) {
  RunOnWindowThread([&] {
    TopWindow* top = FindTopWindow(window);
    if (top == nullptr) return;
    if (control.empty()) {
      top->Write(prop, value);
    } else if (Control* target = top->Find(control)) {
      target->Write(prop, value);
    }
  });
}

// An unknown window or control reads as the number 0 rather than failing.
gui::PropValue gui::ReadControlProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  return ResultOnWindowThread([&]() -> gui::PropValue {
    TopWindow* top = FindTopWindow(window);
    if (top == nullptr) return std::int64_t{0};
    if (control.empty()) return top->Read(prop);
    const Control* target = top->Find(control);
    return target == nullptr ? gui::PropValue{std::int64_t{0}} : target->Read(prop);
  });
}

// Takes the value only when the property holds a number; a text value reads as 0 here without
// being parsed, unlike AsInt.
std::int64_t gui::ReadIntProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  const gui::PropValue value = gui::ReadControlProperty(window, control, prop);
  const auto* number = std::get_if<std::int64_t>(&value);
  return number == nullptr ? 0 : *number;
}

// Likewise a number value reads as empty text, not as its digits.
std::string gui::ReadTextProperty(std::string_view window, std::string_view control, gui::Prop prop) {
  const gui::PropValue value = gui::ReadControlProperty(window, control, prop);
  const auto* text = std::get_if<std::string>(&value);
  return text == nullptr ? std::string() : *text;
}
