/*
 * Reads a layout's extra keys as text, a whole decimal number or a "1" flag; each goes through
 * ExtraText, so a missing key reads as "".
 */
#include "common/gui/win32/layout_extra.h"

#include <charconv>

std::string ExtraText(const gui::ControlLayout& layout, std::string_view key) {
  auto found = layout.extra.find(key);
  return found == layout.extra.end() ? std::string() : found->second;
}

int ExtraNumber(const gui::ControlLayout& layout, std::string_view key, int fallback) {
  const std::string text = ExtraText(layout, key);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // All of the text must parse: "12px" and "" give fallback, while "-3" gives -3.
  return error == std::errc{} && end == text.data() + text.size() ? number : fallback;
}

bool ExtraFlag(const gui::ControlLayout& layout, std::string_view key) {
  return ExtraText(layout, key) == "1";
}
