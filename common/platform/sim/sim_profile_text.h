// The text of an INI file as the Windows private-profile calls read and rewrite it. Lines end
// in CR LF, LF or CR; a section starts at a line whose first non-blank character is "["; a key
// line is name=value. Section and key names compare without regard to ASCII case; names and
// values lose their blanks at both ends, and a value enclosed in double or single quotation
// marks loses them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim::internal {

// The text taken apart once, for many reads: its lines and where each section begins.
class ParsedProfile {
 public:
  explicit ParsedProfile(std::string text);
  ParsedProfile(const ParsedProfile&) = delete;
  ParsedProfile& operator=(const ParsedProfile&) = delete;

  // The value of the key in the (first) section of that name, or nothing when there is none.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  std::string text_;
  std::vector<std::string_view> lines_;
  std::map<std::string, std::size_t> section_headers_;  // by lower-case name: its first header line
};

// The value of the key in the section, or nothing when there is none.
std::optional<std::string> ProfileValue(std::string_view text, std::string_view section,
                                        std::string_view key);

// The text with the key set to the value: the key's line replaced, or a line added at the end
// of the section, or the section added at the end of the text. Other lines are kept; every
// line ends in CR LF.
std::string WithProfileValue(std::string_view text, std::string_view section, std::string_view key,
                             std::string_view value);

}  // namespace sim::internal
