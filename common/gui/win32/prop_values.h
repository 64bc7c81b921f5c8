// Property values read as the type a property holds: a number written as text is read as its
// leading decimal digits, a number read as text is its decimal text.
#pragma once

#include <cstdint>
#include <string>

#include "common/gui/runtime.h"

std::int64_t AsInt(const gui::PropValue& value);
std::string AsText(const gui::PropValue& value);
