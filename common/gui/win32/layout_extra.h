// The keys of a control's layout entry that only this run time reads (kept in `extra`).
#pragma once

#include <string>
#include <string_view>

#include "common/gui/layout.h"

// The key's text, or "" when the entry has no such key.
std::string ExtraText(const gui::ControlLayout& layout, std::string_view key);
// The key's decimal number, or fallback when it is missing or not a number.
int ExtraNumber(const gui::ControlLayout& layout, std::string_view key, int fallback);
// True when the key is "1".
bool ExtraFlag(const gui::ControlLayout& layout, std::string_view key);
