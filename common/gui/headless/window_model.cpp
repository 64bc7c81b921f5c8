/*
 * Builds the headless model of a loaded window from its parsed layout and answers lookups on it.
 * Each ControlModel points back at its entry in the layout, so the layout must outlive the model.
 * Properties that were never set read through EmptyValue, whose type comes from IsTextProp. Shown
 * walks from a control up through its tab-control parents.
 */
#include "common/gui/headless/window_model.h"

#include "common/embedded.h"
#include "common/gui/headless/fault.h"
#include "common/text/encoding.h"

namespace {

// Lists the properties that hold strings. EmptyValue uses it, so a text property missing here
// would read as the number 0 rather than "".
bool IsTextProp(gui::Prop prop) {
  switch (prop) {
    case gui::Prop::kTag:
    case gui::Prop::kCaption:
    case gui::Prop::kPicture:
    case gui::Prop::kFileName:
    case gui::Prop::kInitialFolder:
    case gui::Prop::kFilter:
    case gui::Prop::kFont:
    case gui::Prop::kButtonSkin: return true;
    default: return false;
  }
}

std::string PictureBytes(const gui::WindowLayout& window, const std::string& owner,
                         const std::string& picture) {
  if (!HasEmbeddedFile(picture)) {
    HeadlessFault("window " + window.name + ": " + owner + " names the picture " + picture +
                  ", which is not embedded");
  }
  return std::string(EmbeddedFile(picture));
}

// Stand-ins for the drawing kit's font and skin objects: the same layout gives the same bytes.
std::string FontBlob(const gui::ControlLayout& control) {
  // An empty face yields "", which is the same as EmptyValue gives for kFont. Otherwise, face
  // Serif at size 12 gives "font:Serif:12".
  if (control.font_face.empty()) return "";
  return "font:" + control.font_face + ":" + std::to_string(control.font_size);
}

std::string SkinBlob(const gui::ControlLayout& control) {
  // Only buttons that name a picture get a skin, e.g. "skin:ok.png". Every other control reads ""
  // for kButtonSkin.
  if (control.kind != gui::ControlKind::kButton || control.picture.empty()) return "";
  return "skin:" + control.picture;
}

ControlModel BuildControl(const gui::WindowLayout& window, const gui::ControlLayout& layout) {
  ControlModel control;
  control.layout = &layout;
  auto& props = control.props;
  props[gui::Prop::kLeft] = std::int64_t{layout.x};
  props[gui::Prop::kTop] = std::int64_t{layout.y};
  props[gui::Prop::kWidth] = std::int64_t{layout.width};
  props[gui::Prop::kHeight] = std::int64_t{layout.height};
  props[gui::Prop::kVisible] = std::int64_t{layout.visible};
  props[gui::Prop::kDisabled] = std::int64_t{layout.disabled};
  props[gui::Prop::kCaption] = layout.caption;
  props[gui::Prop::kTextColor] = std::int64_t{layout.text_color};
  props[gui::Prop::kChecked] = std::int64_t{layout.checked};
  props[gui::Prop::kPage] = std::int64_t{layout.start_page};
  props[gui::Prop::kTimerPeriod] = std::int64_t{layout.timer_period};
  props[gui::Prop::kFont] = FontBlob(layout);
  props[gui::Prop::kButtonSkin] = SkinBlob(layout);
  // The layout parser has no setter for filter, so it sits raw in extra and is converted to GBK
  // only here. Without it, the property reads as "".
  auto filter = layout.extra.find("filter");  // an open-file dialog's filter text
  if (filter != layout.extra.end()) props[gui::Prop::kFilter] = Gbk(filter->second);
  // Stored only when a picture is named, so a missing embedded file faults while the window loads
  // rather than on a later read.
  if (!layout.picture.empty())
    props[gui::Prop::kPicture] = PictureBytes(window, "control " + layout.name, layout.picture);
  return control;
}

}  // namespace

gui::PropValue EmptyValue(gui::Prop prop) {
  if (IsTextProp(prop)) return std::string();
  return std::int64_t{0};
}

gui::PropValue ControlModel::Read(gui::Prop prop) const {
  auto found = props.find(prop);
  return found == props.end() ? EmptyValue(prop) : found->second;
}

ControlModel& WindowModel::Control(std::string_view name) {
  const WindowModel& self_const = *this;
  // Reuses the const lookup and its fault. The reference points into this non-const model, so
  // dropping const gives the caller no access it lacked.
  return const_cast<ControlModel&>(self_const.Control(name));
}

const ControlModel& WindowModel::Control(std::string_view name) const {
  if (name.empty()) return self;
  auto found = controls.find(name);
  if (found == controls.end())
    HeadlessFault("window " + layout->name + " has no control " + std::string(name));
  return found->second;
}

bool WindowModel::Shown(std::string_view name) const {
  const ControlModel& control = Control(name);
  const auto* visible = std::get_if<std::int64_t>(&control.props.at(gui::Prop::kVisible));
  if (visible == nullptr || *visible == 0) return false;
  if (control.layout == nullptr || control.layout->parent.empty()) return true;
  const ControlModel& tab = Control(control.layout->parent);
  const auto* page = std::get_if<std::int64_t>(&tab.props.at(gui::Prop::kPage));
  // A control on page 2 of tab control t is shown only while t's kPage is 2 and t is itself shown.
  // The check recurses up any chain of nested tab controls.
  return page != nullptr && *page == control.layout->page && Shown(control.layout->parent);
}

WindowModel BuildWindowModel(const gui::WindowLayout& layout) {
  WindowModel window;
  window.layout = &layout;
  auto& props = window.self.props;
  props[gui::Prop::kLeft] = std::int64_t{layout.x};
  props[gui::Prop::kTop] = std::int64_t{layout.y};
  props[gui::Prop::kWidth] = std::int64_t{layout.width};
  props[gui::Prop::kHeight] = std::int64_t{layout.height};
  // The window starts visible and enabled whatever the layout says. Only its position, size, title
  // and picture come from the layout.
  props[gui::Prop::kVisible] = std::int64_t{1};
  props[gui::Prop::kDisabled] = std::int64_t{0};
  props[gui::Prop::kCaption] = layout.title;
  if (!layout.picture.empty())
    props[gui::Prop::kPicture] = PictureBytes(layout, "the window", layout.picture);
  for (const gui::ControlLayout& control : layout.controls) {
    window.controls.emplace(control.name, BuildControl(layout, control));
  }
  return window;
}
