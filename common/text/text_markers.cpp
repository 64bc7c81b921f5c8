#include "common/text/text_markers.h"

#include "common/text/encoding.h"
#include "common/text/gbk_text.h"

namespace {

std::string WithQuotes(std::string_view marker) {
  static const std::string quote_word = Gbk("#引号");
  return ReplaceSubText(marker, quote_word, "\"");
}

}  // namespace

std::string TextBetween(std::string_view text, std::string_view opening, std::string_view closing, int start,
                        bool case_sensitive) {
  const std::string open_marker = WithQuotes(opening);
  const std::string close_marker = WithQuotes(closing);
  const int open_at = FindText(text, open_marker, start, !case_sensitive);
  if (open_at == -1) return "";
  const std::string rest =
      std::string(text.substr(static_cast<std::size_t>(open_at - 1) + open_marker.size()));
  const int close_at = FindText(rest, close_marker, 1, !case_sensitive);
  if (close_at == -1) return "";
  return LeftText(rest, close_at - 1);
}

std::string TextBefore(std::string_view text, std::string_view marker, int start, bool ignore_case) {
  const int at = FindText(text, marker, start < 1 ? 1 : start, ignore_case);
  if (at == -1) return "";
  return LeftText(text, at - 1);
}
