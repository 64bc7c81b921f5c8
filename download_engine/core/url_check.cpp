/*
 * Checks an address for an http or https scheme in any letter case, a host part after the scheme,
 * and no control or blank bytes.
 */
#include "download_engine/core/url_check.h"

#include <algorithm>
#include <cctype>

namespace transfer {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsFetchableUrl(std::string_view url) {
  const bool has_scheme = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
  if (!has_scheme) return false;
  const std::string_view rest = url.substr(url.find("//") + 2);
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

}  // namespace transfer
