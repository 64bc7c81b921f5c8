/*
 * Rebuilds what lies under a control by recursion: the window background at the root, then each
 * enclosing parent's face, then the earlier siblings that overlap it. The window's control list
 * order is taken as stacking order, so only siblings listed before the control are painted.
 */
#include "common/gui/win32/backdrop.h"

#include "common/gui/win32/control.h"
#include "common/gui/win32/top_window.h"

namespace {

// The rectangle of a control's own client area, from its place.
RECT AreaOf(const RECT& bounds) {
  return RECT{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

void PaintEarlierSiblings(const Control& control, HDC dc) {
  const TopWindow& window = control.Window();
  const Control* parent = window.ParentOf(control);
  const RECT bounds = control.Bounds();
  for (const auto& sibling : window.Controls()) {
    // Controls after this one lie above it and are not part of its backdrop.
    if (sibling.get() == &control) return;
    const RECT other = sibling->Bounds();
    if (window.ParentOf(*sibling) != parent || !sibling->Shown() || !Overlap(bounds, other)) continue;
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, other.left - bounds.left, other.top - bounds.top, nullptr);
    const RECT area = AreaOf(other);
    IntersectClipRect(dc, 0, 0, area.right, area.bottom);
    sibling->Draw(dc, area);
    RestoreDC(dc, saved);
  }
}

}  // namespace

void PaintBackdrop(const Control& control, HDC dc) {
  const Control* parent = control.Window().ParentOf(control);
  const RECT bounds = control.Bounds();
  const int saved = SaveDC(dc);
  // Shifts into the parent's client coordinates, and nested calls add up: for a control at (10,20)
  // in a tab at (100,50), the window background is drawn offset by (-110,-70).
  OffsetViewportOrgEx(dc, -bounds.left, -bounds.top, nullptr);
  if (parent == nullptr) {
    control.Window().PaintBackground(dc);
  } else {
    PaintBackdrop(*parent, dc);
    parent->Draw(dc, AreaOf(parent->Bounds()));
  }
  RestoreDC(dc, saved);
  PaintEarlierSiblings(control, dc);
}
