// Names that Windows takes for a device, not a file, in whatever folder they stand.
#pragma once

#include <string_view>

// True when a file name names a device: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9, in any
// case, with any extension and with trailing blanks or dots ("nul.txt", "Com1 .gho", "con..").
// Bytes outside ASCII never belong to a device name.
bool IsDeviceName(std::string_view name);
