/*
 * Counts a byte from 0x81 to 0xFE as a two-byte lead and stops before any character that would
 * cross the limit or the text's end.
 */
#include "common/gui/tray_tip.h"

std::string gui::CutTrayTip(std::string_view tip) {
  std::size_t end = 0;
  while (end < tip.size()) {
    auto lead = static_cast<unsigned char>(tip[end]);
    std::size_t width = lead >= 0x81 && lead <= 0xFE ? 2 : 1;
    if (end + width > gui::kTrayTipBytes || end + width > tip.size()) break;
    end += width;
  }
  return std::string(tip.substr(0, end));
}
