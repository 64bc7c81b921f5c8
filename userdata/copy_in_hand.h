// The program's end and the copy workers: the program never ends in the middle of a file copy.
// A worker copies each file as the copy in hand; once the end has begun, no new one starts.
#pragma once

#include <functional>

// Runs copy as the copy in hand. False, without running it, once the program's end has begun.
bool RunAsCopyInHand(const std::function<void()>& copy);

// The program's end (any thread): waits until the copy in hand, if any, has finished, and
// starts no other one after it.
void WaitForCopyInHand();
