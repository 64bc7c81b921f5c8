// The model the headless run time keeps of one loaded window: its properties, its controls'
// properties, timers and list boxes, built from the window's layout.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/gui/layout.h"
#include "common/gui/runtime.h"
#include "common/gui/super_list.h"

struct TimerState {
  bool running = false;
  std::int64_t period_ms = 0;
  std::int64_t due_ms = 0;  // virtual time of the next tick
  std::uint64_t order = 0;  // among events due at the same time
};

struct ListCell {
  std::string title;
  std::string extra;
  int picture = 0;
};

struct ListModel {
  std::vector<gui::ListColumn> columns;
  std::vector<std::vector<ListCell>> rows;
};

struct ControlModel {
  const gui::ControlLayout* layout = nullptr;  // nullptr for the window itself
  std::map<gui::Prop, gui::PropValue> props;
  TimerState timer;
  ListModel list;

  gui::PropValue Read(gui::Prop prop) const;
};

struct WindowModel {
  const gui::WindowLayout* layout = nullptr;
  bool modal = false;
  bool closing = false;        // its destroyed event is running
  std::uint64_t order = 0;     // windows loaded later have higher numbers
  std::uint64_t instance = 0;  // tells a window from a later one of the same name
  ControlModel self;
  std::map<std::string, ControlModel, std::less<>> controls;

  // The control, or the window itself for ""; faults on a name the layout does not have.
  ControlModel& Control(std::string_view name);
  const ControlModel& Control(std::string_view name) const;
  // Visible, with its tab control (if any) showing its page and that tab control shown too.
  bool Shown(std::string_view control) const;
};

// What a property reads as when nothing holds it: "" for texts, 0 for numbers.
gui::PropValue EmptyValue(gui::Prop prop);

// A new model with every property as the layout sets it. Picture properties hold the bytes of
// the embedded pictures the layout names (a fault when one is missing).
WindowModel BuildWindowModel(const gui::WindowLayout& layout);
