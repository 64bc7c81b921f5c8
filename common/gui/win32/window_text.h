// The text of a window (its title, or an edit box's contents), GBK.
#pragma once

#include <windows.h>

#include <string>

std::string WindowText(HWND hwnd);
