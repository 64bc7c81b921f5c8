#include "userdata/copy_in_hand.h"

#include <mutex>

namespace {

std::mutex copy_in_hand;
bool program_ending = false;  // guarded by copy_in_hand

}  // namespace

bool RunAsCopyInHand(const std::function<void()>& copy) {
  std::lock_guard<std::mutex> lock(copy_in_hand);
  if (program_ending) return false;
  copy();
  return true;
}

void WaitForCopyInHand() {
  std::lock_guard<std::mutex> lock(copy_in_hand);
  program_ending = true;
}

void AllowFileCopies() {
  std::lock_guard<std::mutex> lock(copy_in_hand);
  program_ending = false;
}
