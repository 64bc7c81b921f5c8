/*
 * Converts between the two forms a property value can take, a 64-bit number or text.
 */
#include "common/gui/win32/prop_values.h"

#include <charconv>

std::int64_t AsInt(const gui::PropValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  const std::string& text = std::get<std::string>(value);
  std::int64_t number = 0;
  // When parsing fails the number stays 0, so empty or non-numeric text reads as 0.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string AsText(const gui::PropValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return std::to_string(std::get<std::int64_t>(value));
}
