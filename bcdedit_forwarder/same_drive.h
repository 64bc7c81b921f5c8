// Whether two folders of the running Windows lie on one drive.
#pragma once

#include <string_view>

// True when both begin with a drive ("C:") and it is the same letter, in any letter case.
bool OnOneDrive(std::wstring_view folder, std::wstring_view other);
