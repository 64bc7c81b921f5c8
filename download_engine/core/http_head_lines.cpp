/*
 * Folds raw header lines into an HttpHead. A status line replaces the whole head with one that
 * holds only the new status. Later name-value lines fill in the four fields it keeps; names are
 * matched regardless of case, and other headers are ignored.
 */
#include "download_engine/core/http_head_lines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace transfer {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool SameNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

std::int64_t ToLength(std::string_view text) {
  std::int64_t value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text, a negative number or an overflow all give -1, the same as a missing length. For
  // example, "12a" and "-5" both yield -1.
  return error == std::errc() && end == text.data() + text.size() && value >= 0 ? value : -1;
}

int StatusOf(std::string_view status_line) {
  const auto blank = status_line.find(' ');
  if (blank == std::string_view::npos) return 0;
  int status = 0;
  const auto code = status_line.substr(blank + 1);
  // Parses the digits after the first blank, so "HTTP/1.1 206 Partial Content" gives 206. When
  // there are no digits, the status stays 0.
  std::from_chars(code.data(), code.data() + code.size(), status);
  return status;
}

}  // namespace

void HttpHeadLines::AddLine(std::string_view line) {
  line = Trim(line);
  if (line.starts_with("HTTP/")) {
    head_ = HttpHead{.status = StatusOf(line)};
    return;
  }
  const auto colon = line.find(':');
  if (colon == std::string_view::npos) return;
  const auto name = Trim(line.substr(0, colon));
  const std::string value(Trim(line.substr(colon + 1)));
  if (SameNoCase(name, "Content-Length")) head_.content_length = ToLength(value);
  if (SameNoCase(name, "ETag")) head_.etag = value;
  if (SameNoCase(name, "Last-Modified")) head_.last_modified = value;
  if (SameNoCase(name, "Content-Range")) head_.content_range = value;
}

}  // namespace transfer
