/*
 * Parses the two Content-Range forms by moving a string_view cursor forward with two small
 * helpers. Each parser returns nothing unless the whole text matches, so any text left after the
 * last number is rejected.
 */
#include "download_engine/core/content_range.h"

#include <charconv>

namespace transfer {
namespace {

// Reads a decimal number at the start of text and moves text past it.
std::optional<std::int64_t> TakeNumber(std::string_view& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars fails on text with no digits and on a value too large for int64_t. It does accept a
  // leading '-', so callers check the sign themselves.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

bool TakeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<ContentRange> ParseContentRange(std::string_view text) {
  constexpr std::string_view kUnit = "bytes ";
  if (!text.starts_with(kUnit)) return std::nullopt;
  text.remove_prefix(kUnit.size());
  const auto first = TakeNumber(text);
  if (!first || !TakeChar(text, '-')) return std::nullopt;
  const auto last = TakeNumber(text);
  // A negative first is rejected here. Because last must be at least first, last is then never
  // negative either.
  if (!last || !TakeChar(text, '/') || *last < *first || *first < 0) return std::nullopt;
  ContentRange range{*first, *last, -1};
  // A total of "*" keeps the -1 set just above.
  if (text == "*") return range;
  const auto total = TakeNumber(text);
  // The total must be past the last byte. For example, "bytes 0-99/100" is accepted, while "bytes
  // 0-99/99" and "bytes 0-99/100x" are not.
  if (!total || !text.empty() || *total <= *last) return std::nullopt;
  range.total = *total;
  return range;
}

std::optional<std::int64_t> ParseUnsatisfiedRange(std::string_view text) {
  constexpr std::string_view kUnit = "bytes */";
  if (!text.starts_with(kUnit)) return std::nullopt;
  text.remove_prefix(kUnit.size());
  const auto total = TakeNumber(text);
  if (!total || !text.empty() || *total < 0) return std::nullopt;
  return total;
}

}  // namespace transfer
