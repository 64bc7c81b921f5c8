// Whether two folders of the running Windows lie on one drive.
#pragma once

#include <string_view>

// True when both are full paths ("C:\...") on the same drive letter, in any letter case.
bool OnOneDrive(std::wstring_view folder, std::wstring_view other);
