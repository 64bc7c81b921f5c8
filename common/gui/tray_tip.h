// The notification-area icon's tip, in both run times: at most 62 bytes of GBK text, holding
// whole characters only. A two-byte character that would not fit is left out, and so is a lead
// byte at the very end, which is half a character.
#pragma once

#include <string>
#include <string_view>

namespace gui {

inline constexpr std::size_t kTrayTipBytes = 62;

std::string CutTrayTip(std::string_view tip);

}  // namespace gui
