/*
 * Puts each copy and the program's end on one mutex in the program state. The end waits for the
 * lock, then sets the stopped flag, which refuses every later copy.
 */
#include "userdata/copy_in_hand.h"

#include <mutex>

#include "app/state/program_state.h"

bool RunAsCopyInHand(const std::function<void()>& copy) {
  ProgramState& state = State();
  std::lock_guard<std::mutex> lock(state.copy_in_hand);
  if (state.copies_stopped) return false;
  copy();
  return true;
}

void WaitForCopyInHand() {
  ProgramState& state = State();
  std::lock_guard<std::mutex> lock(state.copy_in_hand);
  state.copies_stopped = true;
}
