// Controls are drawn over what lies beneath them (the window's background, the tab control
// holding them and the earlier controls they overlap), so pictures with transparency and
// labels without a background show the window through.
#pragma once

#include <windows.h>

class Control;

// Paints into dc, in the control's own client coordinates, everything beneath the control.
void PaintBackdrop(const Control& control, HDC dc);
