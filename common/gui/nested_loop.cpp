/*
 * Counts the live NestedLoop objects so that InsideNestedLoop reports whether any such loop is
 * running.
 */
#include "common/gui/nested_loop.h"

namespace {

int nested_loops = 0;  // window thread only

}  // namespace

gui::NestedLoop::NestedLoop() {
  ++nested_loops;
}

gui::NestedLoop::~NestedLoop() {
  --nested_loops;
}

bool gui::InsideNestedLoop() {
  return nested_loops > 0;
}
