// The time a download still needs, as the download page's text.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Hours, minutes and seconds left at the current speed, joined by full-width colons ("1：2：5").
// Parts are negative when more was downloaded than the total; a speed of 0 gives "0：0：0".
std::string RemainingTimeText(std::int64_t total_size, std::int64_t downloaded, std::int32_t speed);

}  // namespace engine
