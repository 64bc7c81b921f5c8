// Icons from the bytes of an icon file (.ico): the image nearest the wanted size, with the most
// colours among those.
#pragma once

#include <windows.h>

#include <string_view>

// The icon at size x size pixels, or null when the bytes are not an icon file.
HICON IconFromFileBytes(std::string_view bytes, int size);
