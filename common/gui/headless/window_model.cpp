#include "common/gui/headless/window_model.h"

#include "common/embedded.h"
#include "common/gui/headless/fault.h"
#include "common/text/encoding.h"

namespace {

bool IsTextProp(Prop prop) {
  switch (prop) {
    case Prop::kTag:
    case Prop::kCaption:
    case Prop::kPicture:
    case Prop::kFileName:
    case Prop::kInitialFolder:
    case Prop::kFilter:
    case Prop::kFont:
    case Prop::kButtonSkin: return true;
    default: return false;
  }
}

std::string PictureBytes(const WindowLayout& window, const std::string& owner, const std::string& picture) {
  if (!HasEmbeddedFile(picture)) {
    HeadlessFault("window " + window.name + ": " + owner + " names the picture " + picture +
                  ", which is not embedded");
  }
  return std::string(EmbeddedFile(picture));
}

// Stand-ins for the drawing kit's font and skin objects: the same layout gives the same bytes.
std::string FontBlob(const ControlLayout& control) {
  if (control.font_face.empty()) return "";
  return "font:" + control.font_face + ":" + std::to_string(control.font_size);
}

std::string SkinBlob(const ControlLayout& control) {
  if (control.kind != ControlKind::kButton || control.picture.empty()) return "";
  return "skin:" + control.picture;
}

ControlModel BuildControl(const WindowLayout& window, const ControlLayout& layout) {
  ControlModel control;
  control.layout = &layout;
  auto& props = control.props;
  props[Prop::kLeft] = std::int64_t{layout.x};
  props[Prop::kTop] = std::int64_t{layout.y};
  props[Prop::kWidth] = std::int64_t{layout.width};
  props[Prop::kHeight] = std::int64_t{layout.height};
  props[Prop::kVisible] = std::int64_t{layout.visible};
  props[Prop::kDisabled] = std::int64_t{layout.disabled};
  props[Prop::kCaption] = layout.caption;
  props[Prop::kTextColor] = std::int64_t{layout.text_color};
  props[Prop::kChecked] = std::int64_t{layout.checked};
  props[Prop::kPage] = std::int64_t{layout.start_page};
  props[Prop::kTimerPeriod] = std::int64_t{layout.timer_period};
  props[Prop::kFont] = FontBlob(layout);
  props[Prop::kButtonSkin] = SkinBlob(layout);
  auto filter = layout.extra.find("filter");  // an open-file dialog's filter text
  if (filter != layout.extra.end()) props[Prop::kFilter] = Gbk(filter->second);
  if (!layout.picture.empty())
    props[Prop::kPicture] = PictureBytes(window, "control " + layout.name, layout.picture);
  return control;
}

}  // namespace

PropValue EmptyValue(Prop prop) {
  if (IsTextProp(prop)) return std::string();
  return std::int64_t{0};
}

PropValue ControlModel::Read(Prop prop) const {
  auto found = props.find(prop);
  return found == props.end() ? EmptyValue(prop) : found->second;
}

ControlModel& WindowModel::Control(std::string_view name) {
  const WindowModel& self_const = *this;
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
  const auto* visible = std::get_if<std::int64_t>(&control.props.at(Prop::kVisible));
  if (visible == nullptr || *visible == 0) return false;
  if (control.layout == nullptr || control.layout->parent.empty()) return true;
  const ControlModel& tab = Control(control.layout->parent);
  const auto* page = std::get_if<std::int64_t>(&tab.props.at(Prop::kPage));
  return page != nullptr && *page == control.layout->page && Shown(control.layout->parent);
}

WindowModel BuildWindowModel(const WindowLayout& layout) {
  WindowModel window;
  window.layout = &layout;
  auto& props = window.self.props;
  props[Prop::kLeft] = std::int64_t{layout.x};
  props[Prop::kTop] = std::int64_t{layout.y};
  props[Prop::kWidth] = std::int64_t{layout.width};
  props[Prop::kHeight] = std::int64_t{layout.height};
  props[Prop::kVisible] = std::int64_t{1};
  props[Prop::kDisabled] = std::int64_t{0};
  props[Prop::kCaption] = layout.title;
  if (!layout.picture.empty()) props[Prop::kPicture] = PictureBytes(layout, "the window", layout.picture);
  for (const ControlLayout& control : layout.controls) {
    window.controls.emplace(control.name, BuildControl(layout, control));
  }
  return window;
}
