#include "common/text/url_parts.h"

#include <algorithm>

#include "common/text/gbk_text.h"

namespace {

constexpr double kHighestPort = 65535;

// The text before the first marker, or the whole text when it holds none.
std::string CutBefore(std::string_view text, std::string_view marker) {
  const int at = FindText(text, marker);
  return at == -1 ? std::string(text) : LeftText(text, at - 1);
}

// The host part UrlPort reads the port from.
std::string PortHostPart(std::string_view address) {
  if (CompareText(LeftText(address, 7), "http://", kIgnoreCase) == 0) {
    const int slash = FindText(address, "/", 8);
    if (slash == -1) return std::string(address.substr(7));
    return MiddleText(address, 8, slash - 8);
  }
  return CutBefore(address, "/");
}

}  // namespace

std::string UrlHost(std::string_view address) {
  std::string rest = ReplaceSubText(address, "https://", "");
  rest = ReplaceSubText(rest, "http://", "");
  return ToLowerCase(CutBefore(CutBefore(rest, "/"), ":"));
}

std::string UrlPath(std::string_view address) {
  const int host_at = FindText(address, UrlHost(address), kFromTheStart, kIgnoreCase);
  const int slash = FindText(address, "/", host_at == -1 ? 1 : host_at);
  if (slash == -1) return "/";
  return std::string(address.substr(static_cast<std::size_t>(slash - 1)));
}

int UrlPort(std::string_view address) {
  const std::string host = PortHostPart(address);
  const int colon = FindText(host, ":");
  const std::string port_text =
      colon == -1 ? std::string("80") : host.substr(static_cast<std::size_t>(colon));
  // A number outside the port range is held to it, so that it always fits the port's type.
  const double number = ToNumber(port_text);
  if (!(number > 0)) return 0;
  return static_cast<int>(std::min(number, kHighestPort));
}
