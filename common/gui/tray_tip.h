// The notification-area icon's tip: at most 62 bytes of GBK text, cut before a two-byte
// character that would not fit whole.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::size_t kTrayTipBytes = 62;

std::string CutTrayTip(std::string_view tip);
