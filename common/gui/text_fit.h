// The size a label's text is drawn at in its fixed box: its own size when the wrapped text fits,
// else the largest smaller size at which it fits, never below the smallest readable size.
#pragma once

#include <functional>

namespace gui {

// fits_at(size) tells whether the text, wrapped at the box's width, fits its height at that size.
int FittingTextSize(int size, int smallest, const std::function<bool(int)>& fits_at);

}  // namespace gui
