/*
 * Reads and rewrites INI text line by line: the text is split into views of its lines, single
 * lines are read as section headers or key lines, and sections and keys are located as spans of
 * line indexes. ParsedProfile keeps the text together with its line views and indexes the first
 * header of each section name, so each Value call rescans only that one section. WithProfileValue
 * works on a fresh split and rebuilds the whole text, giving every line a CR LF ending.
 */
#include "common/platform/sim/sim_profile_text.h"

#include <vector>

#include "common/text/gbk_text.h"

namespace sim::internal {
namespace {

// Gives an empty view for an empty line or one made only of blanks.
std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// CR LF counts as a single break, and a lone CR or LF as one each. For example, "a\r\nb\nc" gives
// "a", "b", "c". A break at the very end adds no empty line, but "a\n\nb" keeps its empty middle
// line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
  }
  return lines;
}

bool SameName(std::string_view a, std::string_view b) {
  return ToLowerCase(a) == ToLowerCase(b);
}

// The section name of a section line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  // A line whose first non-blank character is not "[" is not a section line.
  const std::string_view trimmed = TrimBlanks(line);
  if (!trimmed.starts_with('[')) return std::nullopt;
  // Without "]", find gives npos and npos - 1 makes substr take the rest of the line, so "[main"
  // names "main".
  return TrimBlanks(trimmed.substr(1, trimmed.find(']') - 1));
}

// The key name of a key line.
std::optional<std::string_view> KeyOf(std::string_view line) {
  // Splits at the first "=", so "a=b=c" has the key "a" and the value "b=c".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return TrimBlanks(line.substr(0, equals));
}

std::string_view ValueOf(std::string_view line) {
  // Called only on lines that KeyOf accepted, so the "=" is always found. Quotes are removed only
  // when both ends match: 'x' gives x, while "x' is kept as it is.
  std::string_view value = TrimBlanks(line.substr(line.find('=') + 1));
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// Where a section lives among the lines: its header line and the line after its last line.
struct SectionSpan {
  std::size_t header = 0;
  std::size_t end = 0;
};

// Only the first section with a matching name counts. Its span ends at the next section line or at
// the end of the text.
std::optional<SectionSpan> FindSection(const std::vector<std::string_view>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionOf(lines[i]);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionOf(lines[end])) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string_view>& lines, SectionSpan span,
                                   std::string_view key) {
  // Looks only at the lines after the header and before the span's end; the first matching key
  // wins.
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const auto name = KeyOf(lines[i]);
    if (name && SameName(*name, key)) return i;
  }
  return std::nullopt;
}

// The last line gets CR LF as well, so the result always ends in CR LF even when the input did
// not.
std::string Joined(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace

// text_ is declared before lines_, so it is built first and the views in lines_ point into it. A
// copy would hold views into the other object's text, which is why copying is deleted. try_emplace
// keeps the first header of a repeated name.
ParsedProfile::ParsedProfile(std::string text) : text_(std::move(text)), lines_(Lines(text_)) {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto name = SectionOf(lines_[i])) section_headers_.try_emplace(ToLowerCase(*name), i);
  }
}

std::optional<std::string> ParsedProfile::Value(std::string_view section, std::string_view key) const {
  const auto header = section_headers_.find(ToLowerCase(section));
  if (header == section_headers_.end()) return std::nullopt;
  // The span is found again on each call, scanning from the header to the next section line.
  SectionSpan span{header->second, header->second + 1};
  while (span.end < lines_.size() && !SectionOf(lines_[span.end])) ++span.end;
  const auto line = FindKey(lines_, span, key);
  if (!line) return std::nullopt;
  return std::string(ValueOf(lines_[*line]));
}

std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key) {
  // Parses the whole text for this one lookup; nothing is kept.
  return ParsedProfile(std::string(text)).Value(section, key);
}

std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value) {
  std::vector<std::string_view> lines = Lines(text);
  // The key and value are written as given, without trimming or quotes.
  const std::string key_line = std::string(key) + "=" + std::string(value);
  const std::string section_line = "[" + std::string(section) + "]";
  const auto span = FindSection(lines, section);
  if (!span) {
    lines.push_back(section_line);
    lines.push_back(key_line);
    return Joined(lines);
  }
  if (const auto line = FindKey(lines, *span, key)) {
    lines[*line] = key_line;
    return Joined(lines);
  }
  // The new key goes before any blank lines that close the section, but never above the header.
  // For example, the lines "[s]", "a=1", "", "[t]" give after = 2, so "k=v" follows "a=1".
  std::size_t after = span->end;
  while (after > span->header + 1 && TrimBlanks(lines[after - 1]).empty()) --after;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(after), key_line);
  return Joined(lines);
}

}  // namespace sim::internal
