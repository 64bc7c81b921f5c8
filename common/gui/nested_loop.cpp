#include "common/gui/nested_loop.h"

namespace {

int nested_loops = 0;  // window thread only

}  // namespace

NestedLoop::NestedLoop() {
  ++nested_loops;
}

NestedLoop::~NestedLoop() {
  --nested_loops;
}

bool InsideNestedLoop() {
  return nested_loops > 0;
}
