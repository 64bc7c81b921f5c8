/*
 * Parses the text format of window layouts and caches the layouts read from embedded files. Each
 * line is split into fields, which are bare words or key=value pairs. The first meaningful line
 * must be "window NAME", and later "control NAME" and "menu NAME" lines add entries whose names
 * must be unique across both kinds. Control fields go through a table of setters keyed by field
 * name, and unknown keys are kept in extra. Parsing stops at the first faulty line and reports it
 * by number.
 */
#include "common/gui/layout.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>

#include "common/embedded.h"
#include "common/text/encoding.h"

namespace {

struct Field {
  std::string key;
  std::string value;
  bool bare = false;  // a word without "="
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Reads one value at pos: quoted up to the closing quote, else up to the next blank.
bool ReadValue(std::string_view line, std::size_t& pos, std::string& value, std::string& error) {
  // A quoted value may hold blanks but no quote mark. For a="x y", pos ends just past the closing
  // quote.
  if (pos < line.size() && line[pos] == '"') {
    std::size_t close = line.find('"', pos + 1);
    if (close == std::string_view::npos) {
      error = "a quoted value has no closing quote";
      return false;
    }
    value = std::string(line.substr(pos + 1, close - pos - 1));
    pos = close + 1;
    return true;
  }
  // An unquoted value runs to the next blank and may be empty, as with key= at the end of a line.
  std::size_t start = pos;
  while (pos < line.size() && !IsBlank(line[pos])) ++pos;
  value = std::string(line.substr(start, pos - start));
  return true;
}

// Splits a line into fields. For example, control ok kind=button caption="Save all" gives the bare
// words control and ok, then kind=button and caption=Save all. A key stops at a blank or '='.
bool SplitFields(std::string_view line, std::vector<Field>& fields, std::string& error) {
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos == line.size()) return true;
    std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos]) && line[pos] != '=') ++pos;
    Field field;
    field.key = std::string(line.substr(start, pos - start));
    field.bare = pos == line.size() || line[pos] != '=';
    if (!field.bare && !ReadValue(line, ++pos, field.value, error)) return false;
    // Catches text glued to a closing quote, as in a="x"y, which would otherwise start a new
    // field.
    if (pos < line.size() && !IsBlank(line[pos])) {
      error = "a blank must follow the value of " + field.key;
      return false;
    }
    fields.push_back(std::move(field));
  }
}

// Accepts an optional '-', then decimal or 0x hex digits and nothing else. "-0x1F" gives -31,
// while "", "+5" and "0x" are refused; "0x" is read as a decimal 0 followed by a stray x.
bool ParseNumber(std::string_view text, std::int64_t& number) {
  bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (negative) number = -number;
  return true;
}

// Splits on '|' and keeps empty pieces. "a||b" gives a, "" and b, and "" gives one empty item, so
// the result is never empty.
std::vector<std::string> SplitItems(std::string_view items) {
  std::vector<std::string> names;
  for (std::size_t bar = items.find('|'); bar != std::string_view::npos; bar = items.find('|')) {
    names.emplace_back(items.substr(0, bar));
    items.remove_prefix(bar + 1);
  }
  names.emplace_back(items);
  return names;
}

using Setter = std::function<bool(gui::ControlLayout&, const std::string&)>;

template <typename T>
Setter NumberSetter(T gui::ControlLayout::*member) {
  return [member](gui::ControlLayout& control, const std::string& value) {
    std::int64_t number = 0;
    if (!ParseNumber(value, number)) return false;
    control.*member = static_cast<T>(number);
    return true;
  };
}

Setter FlagSetter(bool gui::ControlLayout::*member) {
  // Only the exact texts 0 and 1 are accepted as flags.
  return [member](gui::ControlLayout& control, const std::string& value) {
    if (value != "0" && value != "1") return false;
    control.*member = value == "1";
    return true;
  };
}

// Whether a text property is shown to the user (GBK, as the run time keeps such texts) or kept
// as the layout writes it (UTF-8).
constexpr bool kToGbk = true;
constexpr bool kAsWritten = false;

// Never fails. With kToGbk, the UTF-8 value is converted to GBK before it is stored.
Setter TextSetter(std::string gui::ControlLayout::*member, bool to_gbk) {
  return [member, to_gbk](gui::ControlLayout& control, const std::string& value) {
    control.*member = to_gbk ? Gbk(value) : value;
    return true;
  };
}

Setter ListSetter(std::vector<std::string> gui::ControlLayout::*member) {
  return [member](gui::ControlLayout& control, const std::string& value) {
    control.*member = SplitItems(value);
    return true;
  };
}

// Kind names must match exactly, in lower case. Any other word fails the kind field.
const std::map<std::string, gui::ControlKind, std::less<>>& KindNames() {
  static const std::map<std::string, gui::ControlKind, std::less<>> names = {
      {"skinframe", gui::ControlKind::kSkinFrame},
      {"tab", gui::ControlKind::kTab},
      {"picture", gui::ControlKind::kPictureBox},
      {"picturebutton", gui::ControlKind::kPictureButton},
      {"button", gui::ControlKind::kButton},
      {"label", gui::ControlKind::kLabel},
      {"progress", gui::ControlKind::kProgressBar},
      {"checkbox", gui::ControlKind::kCheckBox},
      {"edit", gui::ControlKind::kEdit},
      {"superlist", gui::ControlKind::kSuperList},
      {"timer", gui::ControlKind::kTimer},
      {"balloon", gui::ControlKind::kBalloon},
      {"opendialog", gui::ControlKind::kOpenDialog},
  };
  return names;
}

bool SetKind(gui::ControlLayout& control, const std::string& value) {
  auto found = KindNames().find(value);
  if (found == KindNames().end()) return false;
  control.kind = found->second;
  return true;
}

// Maps control field names to setters. A key missing here, such as filter, is not an error,
// because ParseControlLine keeps it as written in extra. Captions and font faces become GBK, while
// parent, picture and role names stay as written.
const std::map<std::string, Setter, std::less<>>& ControlSetters() {
  static const std::map<std::string, Setter, std::less<>> setters = {
      {"kind", SetKind},
      {"x", NumberSetter(&gui::ControlLayout::x)},
      {"y", NumberSetter(&gui::ControlLayout::y)},
      {"w", NumberSetter(&gui::ControlLayout::width)},
      {"h", NumberSetter(&gui::ControlLayout::height)},
      {"parent", TextSetter(&gui::ControlLayout::parent, kAsWritten)},
      {"page", NumberSetter(&gui::ControlLayout::page)},
      {"caption", TextSetter(&gui::ControlLayout::caption, kToGbk)},
      {"picture", TextSetter(&gui::ControlLayout::picture, kAsWritten)},
      {"picture_selected", TextSetter(&gui::ControlLayout::picture_selected, kAsWritten)},
      {"picture_disabled", TextSetter(&gui::ControlLayout::picture_disabled, kAsWritten)},
      {"color", NumberSetter(&gui::ControlLayout::text_color)},
      {"back_color", NumberSetter(&gui::ControlLayout::back_color)},
      {"font", TextSetter(&gui::ControlLayout::font_face, kToGbk)},
      {"font_size", NumberSetter(&gui::ControlLayout::font_size)},
      {"visible", FlagSetter(&gui::ControlLayout::visible)},
      {"disabled", FlagSetter(&gui::ControlLayout::disabled)},
      {"checked", FlagSetter(&gui::ControlLayout::checked)},
      {"period", NumberSetter(&gui::ControlLayout::timer_period)},
      {"start_page", NumberSetter(&gui::ControlLayout::start_page)},
      {"role", TextSetter(&gui::ControlLayout::role, false)},
      {"page_roles", ListSetter(&gui::ControlLayout::page_roles)},
  };
  return setters;
}

// Reads a window line's fields after the name. Each key is checked against its own rule, so x=abc,
// centred=2 and any unknown key fall through to the error branch. numeric is computed for every
// field but used only by x, y, w and h.
bool ParseWindowLine(const std::vector<Field>& fields, gui::WindowLayout& window, std::string& error) {
  window.name = fields[1].key;
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const Field& field = fields[i];
    std::int64_t number = 0;
    bool numeric = ParseNumber(field.value, number);
    int value = static_cast<int>(number);
    if (field.key == "title") {
      window.title = Gbk(field.value);
    } else if (field.key == "picture") {
      window.picture = field.value;
    } else if (field.key == "centred" && (field.value == "0" || field.value == "1")) {
      window.centred = field.value == "1";
    } else if (field.key == "x" && numeric) {
      window.x = value;
    } else if (field.key == "y" && numeric) {
      window.y = value;
    } else if (field.key == "w" && numeric) {
      window.width = value;
    } else if (field.key == "h" && numeric) {
      window.height = value;
    } else {
      error = "bad window field " + field.key + "=" + field.value;
      return false;
    }
  }
  return true;
}

// window.Find sees only the controls pushed before this one. So a parent must appear above its
// children and be a tab control, and each child needs page 1 or more.
bool CheckParent(const gui::WindowLayout& window, const gui::ControlLayout& control, std::string& error) {
  if (control.parent.empty()) return true;
  const gui::ControlLayout* parent = window.Find(control.parent);
  if (parent == nullptr || parent->kind != gui::ControlKind::kTab) {
    error = "parent " + control.parent + " is not a tab control defined above";
    return false;
  }
  if (control.page < 1) {
    error = "a control on a tab control needs page=1 or more";
    return false;
  }
  return true;
}

bool ParseControlLine(const std::vector<Field>& fields, gui::WindowLayout& window, std::string& error) {
  gui::ControlLayout control;
  control.name = fields[1].key;
  // A control line must name its kind, while every other field may be left out.
  bool has_kind = false;
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const Field& field = fields[i];
    has_kind = has_kind || field.key == "kind";
    auto setter = ControlSetters().find(field.key);
    if (setter == ControlSetters().end()) {
      // Unknown keys are kept as written (UTF-8) for the run time, e.g. an open dialog's filter.
      control.extra[field.key] = field.value;
    } else if (!setter->second(control, field.value)) {
      error = "bad control field " + field.key + "=" + field.value;
      return false;
    }
  }
  // The message is set first so the combined check below can return false for either reason with
  // the right text already in place.
  if (!has_kind) error = "control " + control.name + " has no kind";
  if (!has_kind || !CheckParent(window, control, error)) return false;
  window.controls.push_back(std::move(control));
  return true;
}

bool ParseMenuLine(const std::vector<Field>& fields, gui::WindowLayout& window, std::string& error) {
  gui::MenuLayout menu;
  menu.name = fields[1].key;
  for (std::size_t i = 2; i < fields.size(); ++i) {
    const Field& field = fields[i];
    if (field.key == "caption") {
      menu.caption = Gbk(field.value);
    } else if (field.key == "items" && !field.value.empty()) {
      menu.items = SplitItems(field.value);
    } else if (field.key == "role") {
      menu.role = field.value;
    } else if (field.key == "item_roles") {
      menu.item_roles = SplitItems(field.value);
    } else {
      error = "bad menu field " + field.key + "=" + field.value;
      return false;
    }
  }
  if (menu.items.empty()) {
    error = "menu " + menu.name + " has no items";
    return false;
  }
  // Item roles are optional, but when given there must be one per item; 3 items need 3 roles.
  if (!menu.item_roles.empty() && menu.item_roles.size() != menu.items.size()) {
    error = "menu " + menu.name + " needs one item role per item";
    return false;
  }
  window.menus.push_back(std::move(menu));
  return true;
}

bool NameTaken(const gui::WindowLayout& window, std::string_view name) {
  return window.Find(name) != nullptr || window.FindMenu(name) != nullptr;
}

// Dispatches one split line by its first word. Every branch that returns false leaves a message in
// error, and the caller uses that message to stop reading.
bool ParseLine(const std::vector<Field>& fields, gui::WindowLayout& window, std::string& error) {
  // The kind word and the name must both be bare words, as in control ok, not control=ok.
  if (fields.size() < 2 || fields[0].bare == false || fields[1].bare == false) {
    error = "a line starts with its kind word and a name";
    return false;
  }
  for (std::size_t i = 2; i < fields.size(); ++i) {
    if (fields[i].bare) {
      error = "expected key=value, found " + fields[i].key;
      return false;
    }
  }
  const std::string& word = fields[0].key;
  if (word == "window") {
    // Only one window line is allowed, and it must come before any control or menu line.
    if (!window.name.empty()) error = "a second window line";
    return window.name.empty() && ParseWindowLine(fields, window, error);
  }
  if (word != "control" && word != "menu") {
    error = "unknown line kind " + word;
    return false;
  }
  if (window.name.empty()) error = "the window line must come first";
  // Controls and menus share one set of names, so a menu cannot reuse a control's name.
  if (!window.name.empty() && NameTaken(window, fields[1].key))
    error = "the name " + fields[1].key + " is taken";
  // error arrives empty because the caller stops at the first problem. A non-empty error here
  // therefore means one of the two checks above failed.
  if (!error.empty()) return false;
  return word == "control" ? ParseControlLine(fields, window, error) : ParseMenuLine(fields, window, error);
}

// Lines that are empty, all blanks, or that start with # after any blanks carry no fields.
bool IsSkipped(std::string_view line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

// A linear search that returns the first match. Parsing keeps names unique, so there is only one
// match.
const gui::ControlLayout* gui::WindowLayout::Find(std::string_view control) const {
  for (const gui::ControlLayout& layout : controls) {
    if (layout.name == control) return &layout;
  }
  return nullptr;
}

const gui::MenuLayout* gui::WindowLayout::FindMenu(std::string_view menu) const {
  for (const gui::MenuLayout& layout : menus) {
    if (layout.name == menu) return &layout;
  }
  return nullptr;
}

// Matches item texts as written in the layout, across all menus, not menu names.
bool gui::WindowLayout::HasMenuItem(std::string_view item) const {
  for (const gui::MenuLayout& menu : menus) {
    if (std::find(menu.items.begin(), menu.items.end(), item) != menu.items.end()) return true;
  }
  return false;
}

std::optional<gui::WindowLayout> gui::ParseWindowLayout(std::string_view text, std::string* error) {
  gui::WindowLayout window;
  std::string problem;
  int line_number = 0;
  // Stops at the first line that leaves a problem, so line_number names that line. Blank and
  // comment lines are counted too, so the number matches the text's own line numbering.
  while (!text.empty() && problem.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without '\n' is taken whole and empties the text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_number;
    std::vector<Field> fields;
    // IsBlank counts '\r' as a blank, so lines ending in CRLF parse the same as lines ending in
    // LF.
    if (!IsSkipped(line) && SplitFields(line, fields, problem)) ParseLine(fields, window, problem);
  }
  // Text with no window line, including empty text, is refused without a line number.
  if (problem.empty() && window.name.empty())
    problem = "no window line";
  else if (!problem.empty())
    problem = "line " + std::to_string(line_number) + ": " + problem;
  if (problem.empty()) return window;
  if (error != nullptr) *error = problem;
  return std::nullopt;
}

// Reads layouts/NAME.layout from the embedded files once per name and caches the result. An absent
// file is cached as nullopt, so later calls return nullptr without looking again.
const gui::WindowLayout* gui::FindWindowLayout(std::string_view window) {
  static std::mutex lock;
  static std::map<std::string, std::optional<gui::WindowLayout>, std::less<>> cache;
  std::lock_guard<std::mutex> guard(lock);
  auto found = cache.find(window);
  // Entries are never erased and std::map nodes do not move, so returned pointers stay valid for
  // the life of the program.
  if (found != cache.end()) return found->second ? &*found->second : nullptr;
  std::string name = "layouts/" + std::string(window) + ".layout";
  std::optional<gui::WindowLayout> layout;
  if (HasEmbeddedFile(name)) {
    std::string error;
    layout = gui::ParseWindowLayout(EmbeddedFile(name), &error);
    // An embedded layout that fails to parse stops the program, with the parse message on stderr.
    if (!layout) {
      std::fprintf(stderr, "window layout %s cannot be read: %s\n", name.c_str(), error.c_str());
      std::abort();
    }
  }
  auto& entry = cache.emplace(std::string(window), std::move(layout)).first->second;
  return entry ? &*entry : nullptr;
}
