// Scripted actions remember which windows were open when they were scheduled, so that one aimed
// at a window that has closed since fails the test instead of reaching a new window of the same
// name.
#pragma once

#include <functional>
#include <string_view>

#include "common/gui/headless/runtime_state.h"

// Wraps a scripted action; call with the lock free.
std::function<void()> ScriptedAction(std::function<void()> action);

// Faults when the running scripted action was scheduled while a window of that name was open and
// that window has closed since. Call with the lock held.
void RequireScriptedTarget(const RuntimeData& data, std::string_view window);
