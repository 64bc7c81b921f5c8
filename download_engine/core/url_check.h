// Which addresses a task accepts.
#pragma once

#include <string_view>

namespace transfer {

// True for an "http://" or "https://" address (scheme in any case) with a host part and without
// control characters or blanks.
bool IsFetchableUrl(std::string_view url);

}  // namespace transfer
